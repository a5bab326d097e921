/*
 * Keeps the one GameSave in step with its JSON text in the preferences, reading and writing it
 * whole.
 */
#include "game/data/persistent_data.hpp"

#include "engine/core/json.hpp"
#include "engine/platform/preferences.hpp"
#include "game/data/game_const.hpp"

namespace game {

void PersistentData::Initialize() {
    const std::string text = _preferences.GetString(GameConst::PersistentKey);
    _gameSave = text.empty() ? GameSave{} : engine::FromJson<GameSave>(text, "The save in " + _preferences.File());
}

void PersistentData::Save() {
    // Enums are stored as their numbers, so renumbering one changes what existing saves mean.
    _preferences.SetString(GameConst::PersistentKey, engine::ToJson(_gameSave, engine::EnumForm::Numbers));
}

void PersistentData::LoadToObject(ILoader& loader) {
    loader.Load(_gameSave);
}

void PersistentData::SaveFromObject(ISaver& saver) {
    saver.Save(_gameSave);
    Save();
}

}  // namespace game
