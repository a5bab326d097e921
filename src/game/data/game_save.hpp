/*
 * Holds the player's progress as nested plain records: a GameSave maps locations to LocationSave
 * records, and each of those lists its LevelSave records. The describe lists name the members for
 * generic code. PersistentData keeps one GameSave and turns it whole into JSON and back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "game/data/enums.hpp"

namespace game {

// RewardStates packs room and difficulty into one key, Difficulty + Id * 100: room 5 at a
// difficulty whose value is 2 has the key 502.
struct LevelSave {
    // Needs game:: because the member has the same name as its type.
    game::CompletionState CompletionState = game::CompletionState::Locked;
    // The highest one completed.
    Difficulty CompleteDifficulty{};
    // The furthest room reached.
    engine::OrderedMap<Difficulty, int> DifficultyProgress;
    // By RewardRoomDTO::StateKey.
    engine::OrderedMap<int, RewardState> RewardStates;
};
BOOST_DESCRIBE_STRUCT(LevelSave, (), (CompletionState, CompleteDifficulty, DifficultyProgress, RewardStates))

struct LocationSave {
    game::CompletionState CompletionState = game::CompletionState::Locked;
    std::vector<LevelSave> LevelSaves;
};
BOOST_DESCRIBE_STRUCT(LocationSave, (), (CompletionState, LevelSaves))

// The player's whole progress. Each container belongs to one service, which changes it in place.
struct GameSave {
    engine::OrderedMap<CurrencyType, int> CurrencyMap;
    engine::OrderedMap<SettingType, bool> SettingSave;
    engine::OrderedMap<LocationId, LocationSave> LocationsMap;
    engine::OrderedMap<ElementType, int> ElementsLevels;
    std::vector<SpellId> FavoriteSpellList;
    engine::OrderedMap<SpellId, int> PurchasedSpellsLevels;
    engine::OrderedMap<SpellId, bool> ShowNotificationSpells;
    engine::OrderedMap<StatType, int> UpgradedPlayerStats;
    engine::OrderedMap<std::string, bool> TutorialStepsComplete;
    engine::OrderedMap<std::string, int> TutorialAnalyticEvents;
    engine::OrderedMap<std::string, int> LevelStartAnalyticEvents;
    engine::OrderedMap<std::string, int> LevelFinishAnalyticEvents;
};
// Boost.Describe knows only the members listed here, so a new container has to be added to this
// list as well.
BOOST_DESCRIBE_STRUCT(GameSave, (),
                      (CurrencyMap, SettingSave, LocationsMap, ElementsLevels, FavoriteSpellList, PurchasedSpellsLevels,
                       ShowNotificationSpells, UpgradedPlayerStats, TutorialStepsComplete, TutorialAnalyticEvents,
                       LevelStartAnalyticEvents, LevelFinishAnalyticEvents))

}  // namespace game
