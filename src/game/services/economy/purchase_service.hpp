#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "game/data/persistent_data.hpp"
#include "game/data/records.hpp"

namespace engine {
class Random;
}

namespace game {

class CurrencyService;
class StaticData;

// So much of a currency: a price, or what a price buys.
template <class Number>
struct CurrencyAmount {
    CurrencyType Type{};
    Number Amount{};
};

// What a spell's unlock or next level costs.
struct SpellPrice {
    int Soft = 0;
    int Recipes = 0;

    bool operator==(const SpellPrice&) const = default;
};

struct SpellStatus {
    SpellPurchaseState State{};
    // 0 for a spell that is not owned.
    int Level = 0;

    bool operator==(const SpellStatus&) const = default;
};

using SpellLevels = engine::OrderedMap<const SpellDTO*, int>;

// Knows which spells the player owns and at which level, and does the spending of the menus. It unlocks a
// spell by itself as soon as enough of its recipes have been gained.
class PurchaseService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    PurchaseService(PersistentData& persistentData, CurrencyService& currencyService, const StaticData& staticData,
                    engine::Random& random);
    void Dispose();

    // The catalogue. A player spell is any that is not an enemy's; asking for another throws.
    const engine::OrderedMap<SpellId, const SpellDTO*>& AllPlayerSpellsMap() const { return _allPlayerSpellsMap; }
    const engine::OrderedMap<ElementType, const ElementDTO*>& AllElementsMap() const { return _allElementsMap; }
    const std::vector<LootBoxDTO>& ShopLootBoxList() const { return _shop.LootBoxesDTOs; }
    const std::vector<CurrencyShopDTO>& ShopCurrencyElementsList() const { return _shop.CurrencyShopDTO; }
    const SpellDTO& GetSpellDto(SpellId id) const;
    // The name of the spell of this recipe currency; empty for a currency that no spell is paid in, such as gems.
    const std::string& GetSpellNameForCurrency(CurrencyType recipe) const;
    // What the shop says of a spell that is not on sale yet; empty when it has no offer.
    std::string GetUnlockLevelForSpellPlank(SpellId id) const;

    // What the player has.
    const engine::OrderedMap<SpellId, int>& PurchasedSpellsLevels() const { return *_purchasedSpellsLevels; }
    const engine::OrderedMap<ElementType, int>& ElementsLevels() const { return *_elementsLevels; }
    const std::vector<SpellId>& FavoriteSpellList() const { return *_favoriteSpellList; }
    float GetResourceCount(CurrencyType type) const;
    // Whether the spell of this recipe currency is owned; false for a currency that no spell is paid in.
    bool CheckFromPurchasedSpell(CurrencyType recipe) const;
    // The owned spells, in the catalogue's order.
    SpellLevels GetAvailableSpells() const;
    // The runes given from the start and those that an owned spell needs.
    std::vector<ElementType> GetAvailableElements() const;
    bool HasThisRuneInRecipe(SpellId id, ElementType rune) const;

    // What is left to buy.
    SpellPrice GetSpellPrice(SpellId id) const;
    // Whether the unlock or the next level can be paid for.
    SpellStatus CheckSpellCanBePurchased(SpellId id) const;
    // The same for the menus, where a spell that is not owned is always Unavailable.
    SpellStatus GetSpellCurrentPurchaseState(SpellId id) const;
    bool SpellReachMaxLevel(SpellId id) const;
    bool NeedMoreRecipesForSpell(SpellId id) const;
    // The owned spells below their maximum level, in a random order.
    SpellLevels GetSpellToLevelUp() const;
    std::vector<const SpellDTO*> GetCoreRecipesToUnlock() const;

    // Unlocks or upgrades. It takes both prices or neither, and nothing at the maximum level.
    void PurchaseSpell(SpellId id);
    // Unlocks the spell of this recipe currency if the recipes now suffice.
    void TryPurchaseSpell(CurrencyType currency, int amount);
    void PurchaseCurrency(CurrencyAmount<float> added, CurrencyAmount<float> price);
    // Only raises OnLootBoxShow: the chest service takes the payment.
    void PurchaseLootBox(CurrencyAmount<int> price, LootBoxType type) { OnLootBoxShow(price, type); }
    // Toggles the spell among the favourites.
    void SaveFavoriteList(SpellId id);

    void Load(GameSave& save) override;
    void Save(GameSave& save) override;

    engine::Event<CurrencyAmount<int>, LootBoxType> OnLootBoxShow;
    // A spell became owned.
    engine::Event<const SpellDTO&> OnPurchaseSpell;
    engine::Event<const SpellDTO&> OnUpgradeSpell;

private:
    // A save may name a spell that the game data no longer has.
    bool IsOwned(SpellId id) const { return _purchasedSpellsLevels->contains(id) && _allPlayerSpellsMap.contains(id); }
    int LevelOf(SpellId id) const { return IsOwned(id) ? _purchasedSpellsLevels->at(id) : 0; }
    // The first player spell whose recipes are paid in this currency; null for a currency that none is.
    const SpellDTO* FindSpellPaidIn(CurrencyType recipe) const;

    PersistentData& _persistentData;
    CurrencyService& _currencyService;
    engine::Random& _random;
    const ShopDTO& _shop;
    engine::OrderedMap<Rarity, const RarityCostDTO*> _rarityCostMap;
    engine::OrderedMap<SpellId, const SpellDTO*> _allPlayerSpellsMap;
    engine::OrderedMap<ElementType, const ElementDTO*> _allElementsMap;
    std::vector<SpellId>* _favoriteSpellList = nullptr;
    engine::OrderedMap<ElementType, int>* _elementsLevels = nullptr;
    engine::OrderedMap<SpellId, int>* _purchasedSpellsLevels = nullptr;
};

}  // namespace game
