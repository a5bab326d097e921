#pragma once

#include "engine/core/context.hpp"
#include "engine/core/ref.hpp"
#include "game/data/persistent_data.hpp"

namespace game {

class Messenger;
class MusicService;
class VibrationHandler;

// Keeps the player's on/off settings in the save and applies them, at start-up and on each change.
// It also pauses the game and leaves a battle, for the windows that offer that.
class SettingService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    using Settings = engine::OrderedMap<SettingType, bool>;

    SettingService(PersistentData& persistentData, MusicService& musicService, Messenger& messenger,
                   VibrationHandler& vibrationHandler, engine::Context& context);

    // A setting that the save lacks starts out on.
    void Load(GameSave& save) override;
    void Save(GameSave& save) override;

    void SetSetting(SettingType settingType, bool value);
    const Settings& GetSettingSave() const { return *_settingSave; }

    void SetPauseGame(bool pause);
    bool IsPaused() const;
    // Gives up the running battle, if there is one.
    void ExitMenu();

private:
    void Apply(SettingType settingType, bool on);

    PersistentData& _persistentData;
    MusicService& _musicService;
    Messenger& _messenger;
    VibrationHandler& _vibrationHandler;
    engine::Context& _context;
    Settings* _settingSave = nullptr;
};

}  // namespace game
