/*
 * Takes each stat's level from the loaded save, held within the range of the game data, and works
 * out value, price and affordability from it at each call. An upgrade pays in coins, raises the
 * level, saves and only then tells the listeners.
 */
#include "game/services/economy/player_upgrade_service.hpp"

#include <algorithm>

#include "game/data/index_by.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"

namespace game {

PlayerUpgradeService::PlayerUpgradeService(PersistentData& persistentData, CurrencyService& currencyService,
                                           const StaticData& staticData)
    : _persistentData(persistentData),
      _currencyService(currencyService),
      _allPlayerStatsMap(IndexBy(staticData.GameDTO().PlayerDto.UpgradableStats, &UpgradableStat::Type)),
      _maxMana(staticData.GameDTO().PlayerDto.MaxMana) {
    // Load walks the stats map, so it must be filled before this call.
    _persistentData.LoadToObject(*this);
}

// With a MaxLevel of 5, a stored 7 reads as 5 and a stored 0 as 1. The stored number itself stays
// as it is.
int PlayerUpgradeService::GetStatLevel(StatType type) const {
    // The save may come from game data in which the stat had more levels.
    return std::max(std::min(engine::At(*_upgradedPlayerStats, type), Stat(type).MaxLevel), 1);
}

float PlayerUpgradeService::GetStatValue(StatType type) const {
    return Stat(type).Value(GetStatLevel(type));
}

float PlayerUpgradeService::GetAddedValue(StatType type) const {
    return Stat(type).Value(GetStatLevel(type) + 1) - GetStatValue(type);
}

// Grows by the same step each level: a Cost of 50 makes 50 at level 1 and 150 at level 3.
float PlayerUpgradeService::GetStatCost(StatType type) const {
    return Stat(type).Cost * float(GetStatLevel(type));
}

// Asking for the balance also enters the coins at 0 if they are absent, without which the wallet
// would refuse even a free upgrade.
bool PlayerUpgradeService::CanStatBeUpgradedForCurrency(StatType type) const {
    return GetStatCost(type) <= float(_currencyService.GetResourceCount(CurrencyType::Soft));
}

bool PlayerUpgradeService::IsStatReachedMaxLevel(StatType type) const {
    return GetStatLevel(type) >= Stat(type).MaxLevel;
}

bool PlayerUpgradeService::TryUpgradeStat(StatType type) {
    if (IsStatReachedMaxLevel(type) || !CanStatBeUpgradedForCurrency(type)) return false;
    // Left unsaved, so that the price is not stored before the level it buys.
    _currencyService.TrySubtractResource(CurrencyType::Soft, engine::ToInt(GetStatCost(type)), /*autoSave*/ false);
    const int level = GetStatLevel(type) + 1;
    (*_upgradedPlayerStats)[type] = level;
    SaveAllData();
    OnUpgradeStat(Stat(type), level);
    return true;
}

void PlayerUpgradeService::Load(GameSave& save) {
    _upgradedPlayerStats = &save.UpgradedPlayerStats;
    const size_t saved = _upgradedPlayerStats->size();
    // Gives level 1 to the stats that the save lacks and leaves the others alone. The map grows
    // only if one was missing, and only then is a save needed.
    for (const auto& [type, stat] : _allPlayerStatsMap) _upgradedPlayerStats->try_emplace(type, 1);
    if (_upgradedPlayerStats->size() > saved) SaveAllData();
}

void PlayerUpgradeService::Save(GameSave& save) {
    save.UpgradedPlayerStats = *_upgradedPlayerStats;
}

const UpgradableStat& PlayerUpgradeService::Stat(StatType type) const {
    return *engine::At(_allPlayerStatsMap, type);
}

}  // namespace game
