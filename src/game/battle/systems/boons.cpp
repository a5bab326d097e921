/*
 * A boon room draws offers and publishes them for a window, and the choice comes back over the
 * messenger as a BoonMessage. The registering system applies that choice to the mage at once and
 * leaves a PlayerBoons entity behind. The room's next run finds that entity, closes the window and
 * clears the room. Both systems also share the count of chosen boons and the spell levels of this
 * battle: registering raises them, and the next draw reads them to leave out what is used up.
 */
#include "game/battle/systems/boons.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/input.hpp"
#include "game/battle/boon_tutorial.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {
namespace {

constexpr size_t OfferCount = 2;
// Paid in the spell's own currency. The amount stated in a NewRecipe boon is not used for it.
constexpr int RecipesPerBoon = 2;
constexpr std::array Runes{ElementType::Fire, ElementType::Water, ElementType::Air, ElementType::Earth};

// A boon can combine several values, for example a gain and its price, so all of them are
// searched.
bool Has(const CombineBoonDTO& boon, BoonType type) {
    return std::ranges::count(boon.BoonValues, type, &BoonValue::Type) > 0;
}

bool UpgradesSpell(const CombineBoonDTO& boon) {
    return Has(boon, BoonType::SpellUpgrade);
}

}  // namespace

void BoonRoomSystem::Run() {
    for (const Entity rooms : _aspect.BoonRoomIt) {
        BoonTrigger& room = _aspect.BoonTriggers.Get(rooms);
        // A choice ends the waiting by setting the timer to zero, so a shown room closes in this
        // same run. A room that is not yet shown is opened all the same, since Open sets the timer
        // anew.
        if (!_aspect.PlayerBoonIt.IsEmpty()) room.Timer = 0;
        if (!room.IsShown) {
            Open(rooms);
        } else if (room.Timer <= 0) {
            _messenger.Pub(CloseBoonWindow{});
            // This removes the trigger that the room variable refers to, so the variable must not
            // be used afterwards.
            Leave(rooms);
            _soundService.CreateSoundBuilder().WithRandomPitch().Play(_assetProvider.GetSounds().SelectBoonSound());
        }
    }
}

// Both ways out without a window, a failure and an empty list, go through Leave. Otherwise the
// room would stay marked as shown and hold up the battle until its timer ran out.
void BoonRoomSystem::Open(Entity rooms) {
    BoonTrigger& room = _aspect.BoonTriggers.Get(rooms);
    room.IsShown = true;
    room.Timer = GameConst::BoonWindowTimer;
    std::vector<BoonWithPayload> offers;
    try {
        offers = room.SpellBoon ? SpellOffer(room.SpellId) : OrdinaryOffers();
    } catch (...) {
        // A room whose offers cannot be made is passed by, so that its failure ends that room and not the battle.
        Leave(rooms);
        // The caller still learns of the failure.
        throw;
    }
    // This happens when every boon is used up. No window was announced, so none has to be closed.
    if (offers.empty()) return Leave(rooms);
    _messenger.Pub(OpenBoonWindow{std::move(offers)});
    _messenger.Pub(EnterBoonRoom{});
}

void BoonRoomSystem::Leave(Entity rooms) {
    _aspect.BoonTriggers.Del(rooms);
    _aspect.ClearRoom();
}

// A spell room makes a single offer, the recipe of its spell, and draws nothing at random.
std::vector<BoonWithPayload> BoonRoomSystem::SpellOffer(SpellId spell) const {
    // Filled in step by step: g++ 12 destroys a nested aggregate twice when the initialiser of a later member throws.
    std::vector<BoonWithPayload> offer(1);
    offer[0].Spell = &_purchaseService.GetSpellDto(spell);
    offer[0].Boon.BoonValues = {{BoonType::NewRecipe, 1}};
    return offer;
}

std::vector<BoonWithPayload> BoonRoomSystem::OrdinaryOffers() {
    // Drawn before the boons, because DrawBoons may offer an upgrade only if there is a spell for
    // it. Each upgrade among the offers then refers to this same spell.
    const SpellDTO* upgradable = DrawUpgradableSpell();
    const auto names = _tutorialHub ? _tutorialHub->GetSelectedBoons() : std::nullopt;
    std::vector<BoonWithPayload> offers;
    for (const CombineBoonDTO& boon : names ? NamedBoons(*names) : DrawBoons(upgradable != nullptr)) {
        offers.push_back({.Boon = boon, .Spell = UpgradesSpell(boon) ? upgradable : nullptr, .Runes = DrawRunes(boon)});
    }
    return offers;
}

// The tutorial's choice skips the limits, the weights and the number of offers. The boons come in
// the order of the static data, not of the names, and a name without a boon is ignored.
std::vector<CombineBoonDTO> BoonRoomSystem::NamedBoons(const std::vector<std::string>& names) const {
    std::vector<CombineBoonDTO> boons = _staticData.GameDTO().BoonRoomDto.CombineBoons;
    std::erase_if(boons, [&names](const CombineBoonDTO& boon) { return std::ranges::count(names, boon.Name) == 0; });
    return boons;
}

std::vector<CombineBoonDTO> BoonRoomSystem::DrawBoons(bool canUpgrade) {
    const SelectedBoons& chosen = _aspect.SelectedBoons.Get(_aspect.PlayerEntity());
    std::vector<ExtendedBoonDTO> candidates;
    for (const CombineBoonDTO& boon : _staticData.GameDTO().BoonRoomDto.CombineBoons) {
        // A negative MaxDropCount means no limit. With a limit of 2, a boon that was chosen twice
        // is left out, and with 0 it is never offered.
        const bool isUsedUp = boon.MaxDropCount >= 0 && chosen.GetCount(boon.BoonValues) >= boon.MaxDropCount;
        if (!isUsedUp) candidates.emplace_back(boon, _tutorialHub && _tutorialHub->IsTutorialRewards());
    }
    const auto upgrade = std::ranges::find_if(candidates, UpgradesSpell);
    if (!canUpgrade && upgrade != candidates.end()) candidates.erase(upgrade);

    std::vector<CombineBoonDTO> drawn;
    // Drawing without putting back, so that the same entry is not offered twice. With fewer
    // candidates than OfferCount the list is shorter, down to empty.
    while (drawn.size() < OfferCount && !candidates.empty()) {
        const ExtendedBoonDTO& pick = Helper::GetRandomWithWeights(candidates, _random);
        drawn.push_back(pick);
        // The pick refers to an element of candidates, so its distance from the start is its
        // index: the third one gives 2. It has to be copied into drawn first, because erasing ends
        // the reference. This needs a helper that returns the element itself and not a copy.
        candidates.erase(candidates.begin() + (&pick - candidates.data()));
    }
    return drawn;
}

const SpellDTO* BoonRoomSystem::DrawUpgradableSpell() const {
    const auto& levels = _aspect.PlayerSpellsLevelsMap.Get(_aspect.PlayerEntity()).Value;
    for (const auto& [spell, ownedLevel] : _purchaseService.GetSpellToLevelUp()) {
        // Spells that the mage did not bring into battle are passed over. A spell owned at level 2
        // fits while its battle level is 2; after an upgrade that is 3, and 2 >= 3 rules it out.
        // The first fit in the purchase service's order is taken.
        if (levels.contains(spell->Id) && ownedLevel >= levels.at(spell->Id)) return spell;
    }
    return nullptr;
}

RunesToChange BoonRoomSystem::DrawRunes(const CombineBoonDTO& boon) {
    // Shuffling the whole set keeps the first two runes distinct. A boon that changes no rune
    // still gets a payload, with None in all three places.
    const std::vector<ElementType> runes = Helper::Randomize(Runes, _random);
    const auto runeFor = [&boon](BoonType type, ElementType rune) {
        return Has(boon, type) ? rune : ElementType::None;
    };
    // The rune that gets dearer is the one that gets stronger, and never the one that is blocked.
    return {
        .BlockRune = runeFor(BoonType::BlockRandomRune, runes[1]),
        .IncreaseCost = runeFor(BoonType::RandomRuneCostIncrease, runes[0]),
        .AddDamageBonus = runeFor(BoonType::RandomRuneDamageIncrease, runes[0]),
    };
}

void RegisterPlayerBoonSystem::Init() {
    _messenger.Sub<BoonMessage>(this, &RegisterPlayerBoonSystem::RegisterBoon);
}

void RegisterPlayerBoonSystem::Destroy() {
    _messenger.Unsub<BoonMessage>(this, &RegisterPlayerBoonSystem::RegisterBoon);
}

// The new entity is what tells BoonRoomSystem to close, and the count is what DrawBoons holds
// against MaxDropCount. Both are set before the values are applied, one after the other in the
// order of the message.
void RegisterPlayerBoonSystem::RegisterBoon(const BoonMessage& message) {
    _aspect.NewEntityWith(_aspect.PlayerBoons);
    _aspect.SelectedBoons.Get(_aspect.PlayerEntity()).AddCount(message.Boons);
    for (const BoonValue& boon : message.Boons) Apply(boon, message);
}

void RegisterPlayerBoonSystem::Apply(const BoonValue& boon, const BoonMessage& message) {
    const Entity player = _aspect.PlayerEntity();
    // These are fetched for every boon, so the mage must have all three components even if the
    // boon changes none of them.
    Health& health = _aspect.Health.Get(player);
    RunesDamage& damage = _aspect.RunesDamage.Get(player);
    EnemiesGlobalAffixes& enemies = _aspect.EnemiesGlobalAffixes.Get(player);
    const RunesToChange& runes = message.RunesToChange;
    const SpellDTO* spell = message.SpellDto;
    const float amount = boon.Amount;

    switch (boon.Type) {
        case BoonType::Default: break;
        case BoonType::HealthRegen: Heal(health.MaxValue * amount); break;
        case BoonType::MaxHealthBonus:
            // The heal is worked out from the old maximum: with 100 and 0.25 it is 25, and the
            // maximum becomes 125. The other way round it would be 32.
            Heal(health.MaxValue * amount);
            health.MaxValue += health.MaxValue * amount;
            break;
        case BoonType::SoftBonus: Pay(CurrencyType::Soft, engine::ToInt(amount), _input.PointerPosition()); break;
        case BoonType::IncreaseSpellDamage: damage.SpellValueBonus += amount; break;
        case BoonType::DecreaseSpellDamage: damage.SpellValueBonus -= amount; break;
        case BoonType::RandomRuneDamageIncrease: damage.AddBonus(runes.AddDamageBonus, amount); break;
        case BoonType::RandomRuneCostIncrease: _aspect.RunesManacost.Get(player).Add(runes.IncreaseCost, amount); break;
        case BoonType::BlockRandomRune: _messenger.Pub(ChangeRuneState{.Block = true, .Rune = runes.BlockRune}); break;
        // A factor and not an addition, unlike the enemy bonuses below: 1.5 turns 2 mana per
        // second into 3, and a second such boon multiplies again.
        case BoonType::IncreaseManaRegen: _aspect.Mana.Get(player).RegenPerSec *= amount; break;
        case BoonType::IncreaseEnemyRagePerHit: enemies.RageGainMultiplier += amount; break;
        case BoonType::IncreaseEnemyManaDrop: enemies.ManaDropMultiplier += amount; break;
        case BoonType::SpellUpgrade:
            // The card has no spell when there was none left to upgrade.
            if (spell) ++engine::At(_aspect.PlayerSpellsLevelsMap.Get(player).Value, spell->Id);
            break;
        case BoonType::NewRecipe:
            if (!spell) throw std::invalid_argument("A recipe boon names no spell");
            _aspect.InBattleResources.Get(player).SpellDto.push_back(spell);
            Pay(spell->PriceType, RecipesPerBoon, engine::Vec2(0));
            break;
    }
}

// The mage is both source and target, and fractions are rounded up, so 9.5 heals 10.
void RegisterPlayerBoonSystem::Heal(float amount) {
    const Entity player = _aspect.PlayerEntity();
    _aspect.DealHeal({.SpellId = SpellId::SelfHealing, .Target = player, .Source = player},
                     {.Value = std::ceil(amount), .DisableViewAfterMakeHeal = true});
}

// The amount is saved at once, and its icons fly from the given point: the pointer for coins, the
// origin for recipes.
void RegisterPlayerBoonSystem::Pay(CurrencyType currency, int amount, engine::Vec2 from) {
    _currencyService.AddResource(currency, amount, /*autoSave=*/true, engine::Vec3(from, 0), /*fly=*/true);
}

}  // namespace game
