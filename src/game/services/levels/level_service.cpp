/*
 * Keeps the player's place in the game as two cursors: the selected location, which may be locked,
 * and the current location, level and difficulty, which a battle plays. Load keeps a pointer to
 * the save's own map, completes and repairs that map from the game data, then picks a starting
 * location. From there every lookup goes through SaveOf, and progress is written straight into
 * that map. Leaving the last room completes the level, which opens the next level or, after a
 * location's last level, the next location. The scene loaders at the end keep the layout they
 * loaded last.
 */
#include "game/services/levels/level_service.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "game/data/game_const.hpp"
#include "game/data/index_by.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/levels/level.hpp"

namespace game {
namespace {

CompletionState OpenIf(bool isOpen) {
    return isOpen ? CompletionState::InProgress : CompletionState::Locked;
}

// True when it was locked.
bool Unlock(CompletionState& state) {
    // Only Locked changes, so a Complete entry never falls back to InProgress.
    if (state != CompletionState::Locked) return false;
    state = CompletionState::InProgress;
    return true;
}

// Gives a location's save every entry it lacks: all of them at the first start, or those of levels,
// difficulties and reward rooms that the game data has gained since it was written.
void FillIn(LocationSave& save, const LocationDTO& location) {
    std::vector<LevelSave>& levels = save.LevelSaves;
    // Each pass leaves more than i entries, so at most one is missing at a time. With 3 saved
    // levels and 5 in the data, index 3 opens if index 2 is Complete; index 4 then sees the fresh
    // index 3, which is not Complete, and stays locked unless it is available from the start.
    for (size_t i = 0; i < location.Levels.size(); ++i) {
        const LevelDTO& level = location.Levels[i];
        if (i == levels.size()) {
            const bool isReached = i == 0 ? save.CompletionState != CompletionState::Locked
                                          : levels[i - 1].CompletionState == CompletionState::Complete;
            levels.push_back({.CompletionState = OpenIf(level.AvailableFromStart || isReached)});
        }
        // try_emplace leaves progress that is already saved as it is.
        for (const DifficultyMultiplier& offered : level.DifficultyMultipliers) {
            levels[i].DifficultyProgress.try_emplace(offered.Difficulty, 0);
        }
        for (const RewardRoomDTO& room : level.RewardRooms) {
            levels[i].RewardStates.try_emplace(room.StateKey(), RewardState::Locked);
        }
    }
}

// Brings a save that contradicts the game data, or itself, back to something that can be played.
void Reconcile(LocationSave& save, const LocationDTO& location) {
    // Runs after FillIn, which guarantees the level and difficulty entries that are read here
    // without a check. The location goes first, because its state decides whether its first level
    // must be open.
    if (location.AvailableFromStart) Unlock(save.CompletionState);
    for (size_t i = 0; i < location.Levels.size(); ++i) {
        LevelSave& saved = save.LevelSaves[i];
        const LevelDTO& level = location.Levels[i];
        if (i == 0 && save.CompletionState != CompletionState::Locked) Unlock(saved.CompletionState);

        // The progress is the index of the furthest room left, so at most that of the last room.
        const int lastRoom = std::max(int(level.RoomsList.size()) - 1, 0);
        Difficulty hardest = Difficulty::None;
        for (const DifficultyMultiplier& offered : level.DifficultyMultipliers) {
            hardest = std::max(hardest, offered.Difficulty);
            int& progress = saved.DifficultyProgress.at(offered.Difficulty);
            // With 5 rooms a saved 7 becomes 4. The lower bound of 0 on lastRoom keeps the range
            // valid for a level without rooms.
            progress = std::clamp(progress, 0, lastRoom);
        }
        // A save may claim a difficulty that the level no longer offers; it drops to the hardest
        // one left.
        saved.CompleteDifficulty = std::min(saved.CompleteDifficulty, hardest);
    }
}

// Serves both the game data and the save, and returns a const reference for a const list. The
// index -1 that a locked level leaves behind ends here as an exception.
template <class List>
auto& LevelAt(List& levels, LocationId location, int index) {
    if (index < 0 || index >= std::ssize(levels)) {
        throw std::out_of_range(fmt::format("The location {} has no level {}", engine::EnumName(location), index));
    }
    return levels[index];
}

// Looks only in the named scene, since the preview's layout is a Level too.
template <class Layout>
Layout& LayoutOf(const engine::Scenes& scenes, const char* sceneName) {
    const engine::Object* scene = scenes.FindScene(sceneName);
    Layout* layout = scene ? scene->FindInChildren<Layout>() : nullptr;
    if (!layout) throw std::runtime_error(fmt::format("The scene {} has no {}", sceneName, engine::TypeName<Layout>()));
    return *layout;
}

}  // namespace

LevelService::LevelService(PersistentData& persistentData, const StaticData& staticData, AssetProvider& assetProvider,
                           engine::Scenes& scenes)
    : _persistentData(persistentData),
      _assetProvider(assetProvider),
      _scenes(scenes),
      _locations(IndexBy(staticData.GameDTO().LocationsList, &LocationDTO::LocationId)) {
    // Comes after _locations is filled, since Load walks that map to complete the save.
    _persistentData.LoadToObject(*this);
}

const LevelDTO& LevelService::CurrentLevel() const {
    // Throws while the index is -1.
    return LevelAt(engine::At(_locations, _currentLocation)->Levels, _currentLocation, _currentLevelIndex);
}

bool LevelService::IsSelectedLocationAvailable() const {
    return SaveOf(_selectedLocation).CompletionState != CompletionState::Locked;
}

const std::string& LevelService::LocationName(LocationId location) const {
    return engine::At(_locations, location)->Name;
}

engine::Sprite LevelService::GetLocationSprite(LocationId location) const {
    return _assetProvider.GetLocationSprite(location);
}

void LevelService::SelectLocation(LocationId location) {
    _selectedLocation = location;
    if (IsSelectedLocationAvailable()) {
        // Set before SelectLevel, which looks the level up in the current location.
        _currentLocation = location;
        SelectLevel(0);
    } else {
        _currentLocation = LocationId::First;
    }
}

void LevelService::SelectCurrentLocation() {
    for (const auto& [location, save] : *_locationsSaveData) {
        // The save may hold a location that the game data has dropped; it is passed over, as
        // CurrentLevel could not find it. When no location is in progress, the first one is taken.
        if (save.CompletionState == CompletionState::InProgress && _locations.contains(location)) {
            return SelectLocation(location);
        }
    }
    SelectLocation(LocationId::First);
}

void LevelService::SelectNextLocation() {
    // The wrap counts on location ids running from 0 without gaps: of 3 locations, 2 leads to 0.
    SelectLocation(LocationId((int(_selectedLocation) + 1) % LocationCount()));
}

void LevelService::SelectPreviousLocation() {
    // Adding the count first keeps the remainder from going negative: of 3 locations, 0 gives (0 +
    // 3 - 1) % 3 = 2.
    SelectLocation(LocationId((int(_selectedLocation) + LocationCount() - 1) % LocationCount()));
}

void LevelService::SelectLevel(int levelIndex) {
    if (GetLevelStatus(_currentLocation, levelIndex) == CompletionState::Locked) {
        _currentLevelIndex = -1;
        return;
    }
    _currentLevelIndex = levelIndex;
    // Starts at the hardest difficulty already completed, which is always within reach, or at Easy
    // when there is none.
    SelectDifficulty(CurrentSave().CompleteDifficulty);
}

void LevelService::SelectDifficulty(Difficulty difficulty) {
    // With Easy completed, the difficulty one above it is accepted and the one two above gives
    // None. A request below Easy is raised to Easy.
    const bool isWithinReach = int(difficulty) <= int(CurrentSave().CompleteDifficulty) + 1;
    _currentDifficulty = isWithinReach ? std::max(difficulty, Difficulty::Easy) : Difficulty::None;
}

void LevelService::SelectNextLevel() {
    TrySelectNextLevel();
    _persistentData.SaveFromObject(*this);
}

void LevelService::SetCurrentLevelProgress(int newRoomCount) {
    int& progress = engine::At(CurrentSave().DifficultyProgress, _currentDifficulty);
    // Replaying earlier rooms neither lowers the progress nor looks at the rewards again.
    if (progress < newRoomCount) {
        progress = newRoomCount;
        for (const auto& [room, state] : CurrentRewards()) {
            // Going from progress 2 to 3 makes the locked reward rooms of this difficulty with an
            // Id up to 4 available. The loop may change states, as CurrentRewards returned copies
            // of them.
            if (room->Difficulty == _currentDifficulty && room->Id <= newRoomCount + 1 &&
                state == RewardState::Locked) {
                SetCurrentDifficultyRewardState(*room, RewardState::Available);
            }
        }
    }
    // Done after the rewards, because completing a location's last level can make another location
    // current, and CurrentRewards would then read the wrong level.
    if (newRoomCount >= std::ssize(CurrentLevel().RoomsList) - 1) CompleteCurrentLevel();
    _persistentData.SaveFromObject(*this);
}

void LevelService::UnlockDebugNextLocation() {
    TryUnlockAndSelectNextLocation();
    _persistentData.SaveFromObject(*this);
}

int LevelService::SelectedLevelMaxProgress() const {
    return engine::At(SaveOf(_selectedLocation, _currentLevelIndex).DifficultyProgress, _currentDifficulty) + 1;
}

int LevelService::CurrentDifficultyProgress(Difficulty difficulty) const {
    return engine::At(CurrentSave().DifficultyProgress, difficulty);
}

CompletionState LevelService::GetLevelStatus(LocationId location, int levelIndex) const {
    return SaveOf(location, levelIndex).CompletionState;
}

Difficulty LevelService::CompleteDifficulty(LocationId location, int levelIndex) const {
    return SaveOf(location, levelIndex).CompleteDifficulty;
}

engine::OrderedMap<Difficulty, CompletionState> LevelService::GetLevelCompletion(LocationId location,
                                                                                 int levelIndex) const {
    const LevelSave& level = SaveOf(location, levelIndex);
    engine::OrderedMap<Difficulty, CompletionState> completion;
    for (const auto& [difficulty, progress] : level.DifficultyProgress) {
        // With Easy completed, Easy is 0 steps above and Complete, the next is 1 step above and
        // InProgress, and anything higher is Locked.
        const int stepsAbove = int(difficulty) - int(level.CompleteDifficulty);
        completion[difficulty] = stepsAbove <= 0 ? CompletionState::Complete : OpenIf(stepsAbove == 1);
    }
    return completion;
}

// The rooms are pointers into the game data, but the states are copies, so they do not follow
// later changes.
std::vector<std::pair<const RewardRoomDTO*, RewardState>> LevelService::CurrentRewards() const {
    std::vector<std::pair<const RewardRoomDTO*, RewardState>> rewards;
    for (const RewardRoomDTO& room : CurrentLevel().RewardRooms) {
        rewards.emplace_back(&room, GetCurrentDifficultyRewardState(room));
    }
    return rewards;
}

RewardState LevelService::GetCurrentDifficultyRewardState(const RewardRoomDTO& room) const {
    return engine::At(CurrentSave().RewardStates, room.StateKey());
}

void LevelService::SetCurrentDifficultyRewardState(const RewardRoomDTO& room, RewardState state) {
    engine::At(CurrentSave().RewardStates, room.StateKey()) = state;
}

std::vector<LootBoxType> LevelService::GetAvailableLootBoxesAndSelectNextLevel() {
    std::vector<LootBoxType> chests;
    for (const auto& [room, state] : CurrentRewards()) {
        // Marking each chest Collected keeps a second call from paying it again.
        if (room->Difficulty != _currentDifficulty || state != RewardState::Available) continue;
        chests.push_back(room->LootBoxType);
        SetCurrentDifficultyRewardState(*room, RewardState::Collected);
    }
    // Must follow the loop, since it can change the current level and difficulty. It also saves
    // the states set above.
    SelectNextLevel();
    return chests;
}

engine::Task<engine::Ref<Level>> LevelService::GetCurrentLevel() {
    co_await _assetProvider.LoadSceneSingle(GameConst::BattleScene);
    // The layout can be looked up only once the scene has loaded. A scene without one throws, and
    // _level then keeps its former value.
    _level = LayoutOf<Level>(_scenes, GameConst::BattleScene);
    co_return _level;
}

engine::Task<engine::Ref<DummyLevel>> LevelService::GetDummyLevel() {
    co_await _assetProvider.LoadSceneAdditive(GameConst::DummyScene);
    DummyLevel& level = LayoutOf<DummyLevel>(_scenes, GameConst::DummyScene);
    _level = level;
    co_return level;
}

engine::Task<> LevelService::UnloadDummyLevel() {
    return _assetProvider.UnloadSceneAsync(GameConst::DummyScene);
}

void LevelService::Load(GameSave& save) {
    // A pointer, not a copy: the GameSave must outlive its use here, and every later change lands
    // in it directly.
    _locationsSaveData = &save.LocationsMap;
    // Has to precede the selection, which throws on a location or level that the save lacks.
    CreateSaveFile();
    SelectCurrentLocation();
}

void LevelService::Save(GameSave& save) {
    save.LocationsMap = *_locationsSaveData;
}

// Const, yet it hands out a writable entry, because the map is reached through a pointer.
LocationSave& LevelService::SaveOf(LocationId location) const {
    return engine::At(*_locationsSaveData, location);
}

LevelSave& LevelService::SaveOf(LocationId location, int levelIndex) const {
    return LevelAt(SaveOf(location).LevelSaves, location, levelIndex);
}

bool LevelService::HasNextLevel() const {
    return _currentLevelIndex + 1 < std::ssize(engine::At(_locations, _currentLocation)->Levels);
}

// Adds whatever entries the save lacks.
void LevelService::CreateSaveFile() {
    for (const auto& [id, location] : _locations) {
        // Adds only a missing location; FillIn and Reconcile then need the entry to exist.
        _locationsSaveData->try_emplace(id, LocationSave{.CompletionState = OpenIf(location->AvailableFromStart)});
        FillIn(SaveOf(id), *location);
        Reconcile(SaveOf(id), *location);
    }
}

void LevelService::TrySelectNextLevel() {
    // A next level that is already Complete is not selected, so after a replay the player stays
    // where they were. The event is raised either way.
    if (HasNextLevel() && GetLevelStatus(_currentLocation, _currentLevelIndex + 1) == CompletionState::InProgress) {
        SelectLevel(_currentLevelIndex + 1);
    }
    OnSelectNextLevel();
}

void LevelService::CompleteCurrentLevel() {
    LevelSave& level = CurrentSave();
    level.CompletionState = CompletionState::Complete;
    // Finishing a level again on an easier difficulty does not lower the record.
    level.CompleteDifficulty = std::max(level.CompleteDifficulty, _currentDifficulty);
    if (HasNextLevel()) {
        Unlock(SaveOf(_currentLocation, _currentLevelIndex + 1).CompletionState);
    } else {
        TryUnlockAndSelectNextLocation();
    }
}

void LevelService::TryUnlockAndSelectNextLocation() {
    SaveOf(_currentLocation).CompletionState = CompletionState::Complete;
    const auto next = LocationId(int(_currentLocation) + 1);
    // The contains check comes first because SaveOf throws on an unknown location. If the next
    // location was already open, the selection is left alone, so replaying a last level does not
    // move the player on.
    if (!_locations.contains(next) || !Unlock(SaveOf(next).CompletionState)) return;
    // Without this, SelectLocation would find level 0 locked and set the index to -1.
    Unlock(SaveOf(next, 0).CompletionState);
    SelectLocation(next);
}

}  // namespace game
