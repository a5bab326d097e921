/*
 * Keeps the on/off settings in the save's own map and passes each one on to audio, music or
 * vibration. Load stores a pointer to that map, and the other settings methods work through it, so
 * Load must run before them. SetSetting changes the map, applies the value, then has it saved.
 */
#include "game/services/setting_service.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "game/data/messages.hpp"
#include "game/services/audio/music_service.hpp"
#include "game/services/vibration_handler.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {

SettingService::SettingService(PersistentData& persistentData, MusicService& musicService, Messenger& messenger,
                               VibrationHandler& vibrationHandler, engine::Context& context)
    : _persistentData(persistentData),
      _musicService(musicService),
      _messenger(messenger),
      _vibrationHandler(vibrationHandler),
      _context(context) {
    _persistentData.LoadToObject(*this);
}

void SettingService::Load(GameSave& save) {
    // Points into the save and copies nothing, so the save must stay alive while this service is
    // used.
    _settingSave = &save.SettingSave;
    // A stored value is left alone: with only Music saved, as off, Music stays off and the rest
    // become on.
    for (const SettingType type : Helper::GetEnumValues<SettingType>()) _settingSave->try_emplace(type, true);
    for (const auto& [type, on] : *_settingSave) Apply(type, on);
}

void SettingService::Save(GameSave& save) {
    save.SettingSave = *_settingSave;
}

void SettingService::SetSetting(SettingType settingType, bool value) {
    (*_settingSave)[settingType] = value;
    Apply(settingType, value);
    _persistentData.SaveFromObject(*this);
}

void SettingService::SetPauseGame(bool pause) {
    _context.Use<engine::Clock>().SetScale(pause ? 0 : 1);
}

// True for a scale of 0 whoever set it, not just after SetPauseGame.
bool SettingService::IsPaused() const {
    return _context.Use<engine::Clock>().Scale() == 0;
}

void SettingService::ExitMenu() {
    _messenger.Pub(LooseGame{});
}

void SettingService::Apply(SettingType settingType, bool on) {
    switch (settingType) {
        case SettingType::Volume: _context.Use<engine::Audio>().SetListenerVolume(on ? 1 : 0); break;
        case SettingType::Music: _musicService.EnableMusic(on); break;
        case SettingType::Vibration: _vibrationHandler.ActivateVibration(on); break;
        case SettingType::Nothing:
        case SettingType::Shadow: break;
    }
}

}  // namespace game
