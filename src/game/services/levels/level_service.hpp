#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/core/event.hpp"
#include "game/data/persistent_data.hpp"
#include "game/data/records.hpp"

namespace engine {
class Scenes;
class Sprite;
}  // namespace engine

namespace game {

class AssetProvider;
class DummyLevel;
class Level;
class StaticData;

// Knows where the player is in the game, records how far each level has been played, unlocks what comes next,
// and loads the battle and preview scenes. A location, level or difficulty that does not exist throws.
class LevelService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    LevelService(PersistentData& persistentData, const StaticData& staticData, AssetProvider& assetProvider,
                 engine::Scenes& scenes);

    // What the next battle plays. The index is -1 after an attempt to select a locked level.
    LocationId CurrentLocation() const { return _currentLocation; }
    int CurrentIndex() const { return _currentLevelIndex; }
    Difficulty CurrentDifficulty() const { return _currentDifficulty; }
    const LevelDTO& CurrentLevel() const;
    // What the level preview shows; it may be locked.
    LocationId SelectedLocation() const { return _selectedLocation; }
    bool IsSelectedLocationAvailable() const;

    const engine::OrderedMap<LocationId, const LocationDTO*>& LocationsMap() const { return _locations; }
    const std::string& LocationName(LocationId location) const;
    engine::Sprite GetLocationSprite(LocationId location) const;

    // Selecting a locked location makes the first one current.
    void SelectLocation(LocationId location);
    // The first that is in progress.
    void SelectCurrentLocation();
    // These two wrap around.
    void SelectNextLocation();
    void SelectPreviousLocation();
    void SelectLevel(int levelIndex);
    // None when it is more than one above the highest completed.
    void SelectDifficulty(Difficulty difficulty);
    // After a battle: moves on to the location's next level if that is in progress.
    void SelectNextLevel();

    // Called with the index of each room that the mage leaves; the last one completes the level.
    void SetCurrentLevelProgress(int newRoomCount);
    void UnlockDebugNextLocation();
    // The furthest room, counted from 1.
    int CurrentLevelMaxProgress() const { return CurrentDifficultyProgress(_currentDifficulty) + 1; }
    int SelectedLevelMaxProgress() const;
    int CurrentDifficultyProgress(Difficulty difficulty) const;
    CompletionState GetLevelStatus(LocationId location, int levelIndex) const;
    Difficulty CompleteDifficulty(LocationId location, int levelIndex) const;
    engine::OrderedMap<Difficulty, CompletionState> GetLevelCompletion(LocationId location, int levelIndex) const;

    // The end of a battle adds nothing to what its rooms paid.
    std::vector<RewardDTO> ClaimAvailableRewards(bool /*win*/) const { return {}; }
    // The reward rooms of the current level, in every difficulty.
    std::vector<std::pair<const RewardRoomDTO*, RewardState>> CurrentRewards() const;
    RewardState GetCurrentDifficultyRewardState(const RewardRoomDTO& room) const;
    void SetCurrentDifficultyRewardState(const RewardRoomDTO& room, RewardState state);
    // Collects the chests that the current difficulty has earned.
    std::vector<LootBoxType> GetAvailableLootBoxesAndSelectNextLevel();

    // Loads the battle scene in place of all others.
    engine::Task<engine::Ref<Level>> GetCurrentLevel();
    // Loads the preview scene on top of the others.
    engine::Task<engine::Ref<DummyLevel>> GetDummyLevel();
    engine::Task<> UnloadDummyLevel();
    engine::Ref<Level> GetLastSpawnedLevel() const { return _level; }

    void Load(GameSave& save) override;
    void Save(GameSave& save) override;

    engine::Event<> OnSelectNextLevel;

private:
    LocationSave& SaveOf(LocationId location) const;
    LevelSave& SaveOf(LocationId location, int levelIndex) const;
    LevelSave& CurrentSave() const { return SaveOf(_currentLocation, _currentLevelIndex); }
    int LocationCount() const { return int(_locations.size()); }
    bool HasNextLevel() const;
    void CreateSaveFile();
    void TrySelectNextLevel();
    void CompleteCurrentLevel();
    void TryUnlockAndSelectNextLocation();

    PersistentData& _persistentData;
    AssetProvider& _assetProvider;
    engine::Scenes& _scenes;
    engine::OrderedMap<LocationId, const LocationDTO*> _locations;
    engine::OrderedMap<LocationId, LocationSave>* _locationsSaveData = nullptr;
    LocationId _currentLocation{};
    LocationId _selectedLocation{};
    int _currentLevelIndex = 0;
    Difficulty _currentDifficulty{};
    engine::Ref<Level> _level;
};

}  // namespace game
