/*
 * Follows the player's progress through locations, levels and difficulties, including what a
 * restart reads back from the save. Reaching a level's last room completes it, and SelectNextLevel
 * then moves on to what that opened. The selected place can be a locked one while browsing,
 * whereas the current place is what would be played. The last test runs the asynchronous scene
 * loads to their end on the engine's scheduler.
 */
#include <fmt/core.h>

#include "engine/async/scheduler.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/saved_services.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum CompletionState;
using enum Difficulty;
using enum LocationId;

class LevelProgress : public SavedServices {
protected:
    LevelService& Levels() const { return Get<LevelService>(); }
    auto Place() const {
        return std::tuple(Levels().CurrentLocation(), Levels().CurrentIndex(), Levels().CurrentDifficulty());
    }

    void Win() {
        // Progress is a room index from zero, so the last of four rooms is 3.
        Levels().SetCurrentLevelProgress(int(Levels().CurrentLevel().RoomsList.size()) - 1);
        Levels().SelectNextLevel();
    }

    template <class T>
    void Finish(engine::Task<T> task) {
        // The lambda captures nothing and takes the task by value, so the coroutine's own frame
        // keeps the task alive after this call returns.
        constexpr auto await = [](engine::Task<T> awaited) -> engine::Routine { co_await awaited; };
        const engine::TaskHandle run = _engine.Use<engine::Scheduler>().Start(_listener, await(std::move(task)));
        EXPECT_TRUE(_engine.RunUntil([&] { return !run.IsRunning(); }));
    }
};

TEST_F(LevelProgress, TheFurthestRoomIsKeptAcrossBattlesAndRestarts) {
    EXPECT_EQ(Place(), std::tuple(First, 0, Easy));
    // The index goes in from zero and comes out as a count of at least 1: -1 and 0 give 1, and 2
    // gives 3. Later, lower values do not pull the maximum down.
    for (const auto& [left, furthest] : {std::pair{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {-1, 3}, {1, 3}}) {
        Levels().SetCurrentLevelProgress(left);
        EXPECT_EQ(Levels().CurrentLevelMaxProgress(), furthest);
    }
    // Index 2 is not yet the last room, so the level is unfinished and the place stays.
    Levels().SelectNextLevel();
    EXPECT_EQ(Place(), std::tuple(First, 0, Easy));
    Restart();
    EXPECT_EQ(Levels().SelectedLevelMaxProgress(), 3);
    EXPECT_EQ(Levels().GetLevelStatus(First, 0), InProgress);
}

TEST_F(LevelProgress, EachWinOpensTheNextLevelOrLocationUntilTheLast) {
    int selections = 0;
    Levels().OnSelectNextLevel.Add(&_listener, [&] { ++selections; });
    Win();
    EXPECT_EQ(Place(), std::tuple(First, 1, Easy));
    // The first location has two levels, and one win does not open the next location.
    EXPECT_EQ(Levels().GetLevelStatus(Second, 0), Locked);
    Win();
    EXPECT_EQ(Place(), std::tuple(Second, 0, Easy));
    EXPECT_EQ(selections, 2);

    Restart();
    EXPECT_EQ(Place(), std::tuple(Second, 0, Easy));
    Levels().UnlockDebugNextLocation();
    EXPECT_EQ(Stored().LocationsMap[Third].CompletionState, InProgress);

    // Winning an old location again does not move the player on.
    Levels().SelectLocation(Second);
    Win();
    EXPECT_EQ(Place(), std::tuple(Second, 0, Easy));

    Levels().SelectLocation(Third);
    Win();
    EXPECT_EQ(Place(), std::tuple(Third, 0, Easy));
    EXPECT_EQ(Stored().LocationsMap[Third].CompletionState, Complete);
    // There is nowhere to go after the last location, so a restart begins again at the very first
    // level.
    Restart();
    EXPECT_EQ(Place(), std::tuple(First, 0, Easy));
}

TEST_F(LevelProgress, BrowsingWrapsAroundAndNeverMakesALockedPlaceCurrent) {
    Levels().UnlockDebugNextLocation();
    Levels().SelectNextLocation();
    EXPECT_EQ(Levels().SelectedLocation(), Third);
    // Third can be looked at while still locked, so the current location stays First.
    EXPECT_FALSE(Levels().IsSelectedLocationAvailable());
    EXPECT_EQ(Levels().CurrentLocation(), First);
    Levels().SelectNextLocation();
    EXPECT_EQ(Levels().SelectedLocation(), First);
    Levels().SelectPreviousLocation();
    EXPECT_EQ(Levels().SelectedLocation(), Third);

    Levels().SelectLevel(1);
    // After this choice no level is current: the index is -1, and asking for the level throws.
    EXPECT_EQ(Levels().CurrentIndex(), -1);
    EXPECT_THROW(Levels().CurrentLevel(), std::out_of_range);
}

TEST_F(LevelProgress, ADifficultyOpensWhenTheOneBelowIsComplete) {
    Levels().SetCurrentLevelProgress(3);
    EXPECT_THAT(Levels().GetLevelCompletion(First, 0),
                ElementsAre(Pair(Easy, Complete), Pair(Normal, InProgress), Pair(Hard, Locked)));
    // Hard is still locked, so choosing it leaves no difficulty current.
    Levels().SelectDifficulty(Hard);
    EXPECT_EQ(Levels().CurrentDifficulty(), None);
    // Easy is replayed last on purpose. The restart still comes back on Normal, so replaying a
    // lower difficulty does not lower the place.
    for (const Difficulty played : {Normal, Easy}) {
        Levels().SelectDifficulty(played);
        Levels().SetCurrentLevelProgress(3);
    }
    Restart();
    EXPECT_EQ(Place(), std::tuple(First, 0, Normal));
}

TEST_F(LevelProgress, ARewardRoomIsEarnedInItsOwnDifficultyAndCollectedOnce) {
    Levels().SetCurrentLevelProgress(1);
    EXPECT_THAT(Levels().GetAvailableLootBoxesAndSelectNextLevel(), ElementsAre());
    // The reward room has Id 3 and opens at index 2, the third room; index 1 earns nothing.
    Levels().SetCurrentLevelProgress(2);
    EXPECT_THAT(Levels().GetAvailableLootBoxesAndSelectNextLevel(), ElementsAre(LootBoxType::EPIC));
    Levels().SetCurrentLevelProgress(3);
    // Both reward rooms have Id 3, so the saved keys keep the difficulties apart. Playing on in
    // Easy leaves its box collected and does not touch the one for Normal.
    EXPECT_THAT(Stored().LocationsMap[First].LevelSaves[0].RewardStates,
                ElementsAre(Pair(301, RewardState::Collected), Pair(302, RewardState::Locked)));
}

TEST_F(LevelProgress, AnOlderSaveGetsTheEntriesItLacks) {
    // "Ninth" matches no location in the game data and must not stop the load. First has one of
    // its two levels and one of three difficulties, and Third is absent, so the rest has to be
    // filled in without losing the saved 3.
    Restart(R"({"LocationsMap": {
        "Ninth": {"CompletionState": 2},
        "First": {"CompletionState": 3, "LevelSaves": [{"CompletionState": 3, "DifficultyProgress": {"Easy": 3}}]},
        "Second": {"CompletionState": 2}}})");
    EXPECT_EQ(Place(), std::tuple(Second, 0, Easy));
    // The added level opens at once because the one before it is complete.
    EXPECT_EQ(Levels().GetLevelStatus(First, 1), InProgress);
    EXPECT_EQ(Levels().GetLevelStatus(Third, 0), Locked);
    Levels().SelectLocation(First);
    EXPECT_EQ(Levels().CurrentDifficultyProgress(Easy), 3);
    EXPECT_EQ(Levels().CurrentDifficultyProgress(Hard), 0);
    EXPECT_EQ(Levels().CurrentRewards().size(), 2u);
}

TEST_F(LevelProgress, ASavedProgressIsBroughtIntoTheLevel) {
    // The first level has four rooms.
    for (const auto& [saved, furthest] : {std::pair{-5, 1}, {2, 3}, {3, 4}, {4, 4}, {17, 4}}) {
        Restart(fmt::format(R"({{"LocationsMap": {{"First": {{"CompletionState": 2, "LevelSaves": [
            {{"CompletionState": 2, "DifficultyProgress": {{"Easy": {}}}}}]}}}}}})",
                            saved));
        EXPECT_EQ(Levels().CurrentLevelMaxProgress(), furthest) << saved;
    }
}

TEST_F(LevelProgress, EachSceneHandsOverItsOwnLayout) {
    auto& resources = _engine.Use<engine::Resources>();
    resources.Override("scenes/BattleScene", R"({"children": {"Battle": {"components": {"Level": {}}}}})");
    resources.Override("scenes/DummyScene", R"({"children": {"Preview": {"components": {"DummyLevel": {}}}}})");
    Finish(Levels().GetCurrentLevel());
    const engine::Ref<Level> battle = Levels().GetLastSpawnedLevel();
    Finish(Levels().GetDummyLevel());
    EXPECT_EQ(Levels().GetLastSpawnedLevel()->GetObject().Name(), "Preview");
    Finish(Levels().UnloadDummyLevel());
    // The unloaded object is gone after this step. The reference to the last spawned level is then
    // empty and does not fall back to the battle's level, which is still alive.
    _engine.Step();
    EXPECT_FALSE(Levels().GetLastSpawnedLevel());
    EXPECT_EQ(battle->GetObject().Name(), "Battle");
}

}  // namespace
}  // namespace game
