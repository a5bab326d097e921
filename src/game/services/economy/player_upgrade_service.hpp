#pragma once

#include "engine/core/event.hpp"
#include "game/data/persistent_data.hpp"

namespace game {

class CurrencyService;
class StaticData;
struct UpgradableStat;

// Keeps the levels of the mage's stats and sells the next one for coins. A stat that the game data lacks throws.
class PlayerUpgradeService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    PlayerUpgradeService(PersistentData& persistentData, CurrencyService& currencyService,
                         const StaticData& staticData);

    int GetStatLevel(StatType type) const;
    float GetStatValue(StatType type) const;
    // What the next level adds.
    float GetAddedValue(StatType type) const;
    // The same two as percentages of the mana pool.
    float GetStatPercentManaValue(StatType type) const { return GetStatValue(type) / _maxMana * 100; }
    float GetAddedPercentManaValue(StatType type) const { return GetAddedValue(type) / _maxMana * 100; }

    // The price of the next level.
    float GetStatCost(StatType type) const;
    bool CanStatBeUpgradedForCurrency(StatType type) const;
    bool IsStatReachedMaxLevel(StatType type) const;
    bool TryUpgradeStat(StatType type);

    void Load(GameSave& save) override;
    void Save(GameSave& save) override;
    void SaveAllData() { _persistentData.SaveFromObject(*this); }

    // With the new level.
    engine::Event<const UpgradableStat&, int> OnUpgradeStat;

private:
    const UpgradableStat& Stat(StatType type) const;

    PersistentData& _persistentData;
    CurrencyService& _currencyService;
    engine::OrderedMap<StatType, const UpgradableStat*> _allPlayerStatsMap;
    float _maxMana;
    engine::OrderedMap<StatType, int>* _upgradedPlayerStats = nullptr;
};

}  // namespace game
