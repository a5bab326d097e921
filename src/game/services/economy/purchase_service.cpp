/*
 * Joins the spell catalogue, the player's save and the wallet, and works out prices and states
 * anew at each call. Load sets the pointers into the save, so it must run before any question
 * about ownership. After that, levels change only in PurchaseSpell, which is called directly or,
 * when the wallet reports a gain, through TryPurchaseSpell. That subscription lasts from the
 * constructor to Dispose.
 */
#include "game/services/economy/purchase_service.hpp"

#include <algorithm>
#include <array>

#include "game/data/index_by.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/toolkit/helper.hpp"

namespace game {
namespace {

// The recipes are paid first, then the coins.
std::array<Payment, 2> Payments(const SpellDTO& spell, const SpellPrice& price) {
    return {Payment{spell.PriceType, price.Recipes}, Payment{CurrencyType::Soft, price.Soft}};
}

}  // namespace

// The maps and the shop refer to records inside the static data, which must therefore outlive the
// service.
PurchaseService::PurchaseService(PersistentData& persistentData, CurrencyService& currencyService,
                                 const StaticData& staticData, engine::Random& random)
    : _persistentData(persistentData),
      _currencyService(currencyService),
      _random(random),
      _shop(staticData.GameDTO().ShopDto),
      _rarityCostMap(IndexBy(staticData.GameDTO().PlayerDto.RarityCostList, &RarityCostDTO::Type)),
      _allElementsMap(IndexBy(staticData.GameDTO().PlayerDto.MagickElementsList, &ElementDTO::Id)) {
    // An enemy may have its own version of a player's spell under the same id.
    for (const SpellDTO& spell : staticData.GameDTO().SpellsList) {
        if (spell.AvailableType != AvailableType::Enemy) AddOnce(_allPlayerSpellsMap, spell.Id, spell);
    }
    // The catalogue has to be complete by now, since Load grants the starting spells and limits
    // the levels by it. Subscribing comes last, when the handler has the save to work with.
    _persistentData.LoadToObject(*this);
    _currencyService.OnValueAdded.Add(this, &PurchaseService::TryPurchaseSpell);
}

// From here on a gained recipe unlocks nothing by itself.
void PurchaseService::Dispose() {
    _currencyService.OnValueAdded.Remove(this, &PurchaseService::TryPurchaseSpell);
}

const SpellDTO& PurchaseService::GetSpellDto(SpellId id) const {
    return *engine::At(_allPlayerSpellsMap, id);
}

const std::string& PurchaseService::GetSpellNameForCurrency(CurrencyType recipe) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const SpellDTO* spell = FindSpellPaidIn(recipe);
    return spell ? spell->Name : none;
}

// Offers are listed by currency, not by spell, so the spell's recipe currency serves as the key.
std::string PurchaseService::GetUnlockLevelForSpellPlank(SpellId id) const {
    const auto& offers = ShopCurrencyElementsList();
    const auto offer = std::ranges::find(offers, GetSpellDto(id).PriceType, &CurrencyShopDTO::CurrencyType);
    return offer == offers.end() ? "" : offer->UnlockFromLevelText;
}

float PurchaseService::GetResourceCount(CurrencyType type) const {
    return float(_currencyService.GetResourceCount(type));
}

bool PurchaseService::CheckFromPurchasedSpell(CurrencyType recipe) const {
    const SpellDTO* spell = FindSpellPaidIn(recipe);
    return spell && IsOwned(spell->Id);
}

SpellLevels PurchaseService::GetAvailableSpells() const {
    SpellLevels owned;
    for (const auto& [id, spell] : _allPlayerSpellsMap) {
        if (IsOwned(id)) owned.emplace(spell, LevelOf(id));
    }
    return owned;
}

std::vector<ElementType> PurchaseService::GetAvailableElements() const {
    std::vector<ElementType> runes;
    for (const auto& entry : _allElementsMap) {
        const ElementDTO& rune = *entry.second;
        // Ownership is tested first: a saved spell that the catalogue lacks would throw in the
        // recipe lookup.
        const auto needsRune = [&](const auto& owned) {
            return IsOwned(owned.first) && HasThisRuneInRecipe(owned.first, rune.Id);
        };
        if (rune.IsAvailableOnStart || std::ranges::any_of(*_purchasedSpellsLevels, needsRune))
            runes.push_back(rune.Id);
    }
    return runes;
}

bool PurchaseService::HasThisRuneInRecipe(SpellId id, ElementType rune) const {
    return std::ranges::count(GetSpellDto(id).ElementsRecipe, rune) > 0;
}

// An unlock costs recipes only. An upgrade costs both, in proportion to the present level and
// rounded down: a coefficient of 2.5 at level 3 gives 7.
SpellPrice PurchaseService::GetSpellPrice(SpellId id) const {
    const RarityCostDTO& cost = *engine::At(_rarityCostMap, GetSpellDto(id).Rarity);
    if (!IsOwned(id)) return {.Recipes = engine::RoundToInt(cost.UnlockShardsAmount)};
    const float level = float(LevelOf(id));
    return {.Soft = engine::FloorToInt(cost.SoftUpgradeLvlCoeff * level),
            .Recipes = engine::FloorToInt(cost.ShardsUpgradeLvlCoeff * level)};
}

SpellStatus PurchaseService::CheckSpellCanBePurchased(SpellId id) const {
    // An unknown id gets the default status here, before the lookups below could throw on it.
    if (!_allPlayerSpellsMap.contains(id)) return {};
    if (SpellReachMaxLevel(id)) return {SpellPurchaseState::ReachedMaxLevel, LevelOf(id)};
    const SpellDTO& spell = GetSpellDto(id);
    const SpellPrice price = GetSpellPrice(id);
    // Reading a balance enters a currency never held at 0, and the wallet pays even 0 only from a balance it has.
    // Both prices may be in coins, so the two must also be paid together.
    const bool canPay = _currencyService.GetResourceCount(CurrencyType::Soft) >= price.Soft &&
                        _currencyService.GetResourceCount(spell.PriceType) >= price.Recipes &&
                        _currencyService.CanSubtractResources(Payments(spell, price));
    return {canPay ? SpellPurchaseState::CanBePurchased : SpellPurchaseState::DoNoEnoughMoney, LevelOf(id)};
}

SpellStatus PurchaseService::GetSpellCurrentPurchaseState(SpellId id) const {
    return IsOwned(id) ? CheckSpellCanBePurchased(id) : SpellStatus{};
}

// A spell that is not owned is never at its maximum, so its unlock still counts as something to
// buy.
bool PurchaseService::SpellReachMaxLevel(SpellId id) const {
    return IsOwned(id) && LevelOf(id) >= GetSpellDto(id).MaxLevel();
}

bool PurchaseService::NeedMoreRecipesForSpell(SpellId id) const {
    return _allPlayerSpellsMap.contains(id) && !SpellReachMaxLevel(id);
}

SpellLevels PurchaseService::GetSpellToLevelUp() const {
    SpellLevels spells;
    // The shuffled order carries over into the result, which keeps the order of insertion. Saved
    // spells that the catalogue lacks drop out in the test below.
    for (const auto& [id, level] : Helper::Randomize(*_purchasedSpellsLevels, _random)) {
        if (NeedMoreRecipesForSpell(id)) spells.emplace(&GetSpellDto(id), level);
    }
    return spells;
}

// Owned spells stay in the list until they reach their maximum level, as they still need recipes
// for upgrades.
std::vector<const SpellDTO*> PurchaseService::GetCoreRecipesToUnlock() const {
    std::vector<const SpellDTO*> spells;
    for (const auto& [id, spell] : _allPlayerSpellsMap) {
        if (spell->AvailableType == AvailableType::FromCore && NeedMoreRecipesForSpell(id)) spells.push_back(spell);
    }
    return spells;
}

// The level is read before the payment: 0 means an unlock and picks the event, and the new level
// is one more. The wallet's listeners run during the payment and still see the old level, while
// those of the spell events see the new one.
void PurchaseService::PurchaseSpell(SpellId id) {
    const auto [state, level] = CheckSpellCanBePurchased(id);
    if (state != SpellPurchaseState::CanBePurchased) return;

    const SpellDTO& spell = GetSpellDto(id);
    // The payment does not save, so that no stored record holds a price without what it bought.
    if (!_currencyService.TrySubtractResources(Payments(spell, GetSpellPrice(id)), false)) return;
    (*_purchasedSpellsLevels)[id] = level + 1;
    (level == 0 ? OnPurchaseSpell : OnUpgradeSpell)(spell);
    _persistentData.SaveFromObject(*this);
}

// Runs inside the wallet's AddResource. If an unlock costs 10 recipes and 1 is added to 9, the
// spell is bought at once, and the balance that AddResource then reports is 0. Owned spells are
// passed over, so upgrades wait for a direct call to PurchaseSpell.
void PurchaseService::TryPurchaseSpell(CurrencyType currency, int) {
    const SpellDTO* spell = FindSpellPaidIn(currency);
    if (spell && !IsOwned(spell->Id)) PurchaseSpell(spell->Id);
}

void PurchaseService::PurchaseCurrency(CurrencyAmount<float> added, CurrencyAmount<float> price) {
    if (!_currencyService.TrySubtractResource(price.Type, engine::ToInt(price.Amount))) return;
    // The empty position lets the icons fly from the middle of the screen.
    _currencyService.AddResource(added.Type, engine::ToInt(added.Amount), /*autoSave*/ true, {}, /*fly*/ true);
}

// A spell that is removed and added again goes to the end of the list.
void PurchaseService::SaveFavoriteList(SpellId id) {
    if (!Helper::TryRemove(*_favoriteSpellList, id)) _favoriteSpellList->push_back(id);
    _persistentData.SaveFromObject(*this);
}

// The pointers come first, because IsOwned and LevelOf read through them. Existing entries keep
// their levels when defaults are filled in. Of a spell with 5 levels, a saved 8 becomes 5 and a
// saved 0 becomes 1; entries for spells outside the catalogue are left untouched.
void PurchaseService::Load(GameSave& save) {
    _purchasedSpellsLevels = &save.PurchasedSpellsLevels;
    _elementsLevels = &save.ElementsLevels;
    _favoriteSpellList = &save.FavoriteSpellList;
    for (const auto& [id, rune] : _allElementsMap) _elementsLevels->try_emplace(id, 0);
    for (const auto& [id, spell] : _allPlayerSpellsMap) {
        if (spell->AvailableType == AvailableType::FromStart) _purchasedSpellsLevels->try_emplace(id, 1);
        // The save may come from game data in which the spell had more levels.
        if (IsOwned(id)) (*_purchasedSpellsLevels)[id] = std::max(std::min(LevelOf(id), spell->MaxLevel()), 1);
    }
}

void PurchaseService::Save(GameSave& save) {
    save.PurchasedSpellsLevels = *_purchasedSpellsLevels;
    save.ElementsLevels = *_elementsLevels;
    save.FavoriteSpellList = *_favoriteSpellList;
}

// Searches in catalogue order. If two spells shared a recipe currency, only the first would be
// named, checked or unlocked through it.
const SpellDTO* PurchaseService::FindSpellPaidIn(CurrencyType recipe) const {
    for (const auto& [id, spell] : _allPlayerSpellsMap) {
        if (spell->PriceType == recipe) return spell;
    }
    return nullptr;
}

}  // namespace game
