/*
 * Holds at most one pending vibration per frame, the highest kind requested, and plays it in
 * LateUpdate; a separate pair of functions reads and writes a switch in the preferences.
 */
#include "game/services/vibration_handler.hpp"

#include <algorithm>
#include <array>

#include "engine/platform/haptics.hpp"
#include "engine/platform/preferences.hpp"

namespace game {
namespace {

engine::HapticPreset PresetOf(MyHapticTypes kind) {
    using enum engine::HapticPreset;
    // Indexed by MyHapticTypes, so the order must match that enum; a kind beyond the end makes
    // at() throw.
    static constexpr std::array Presets{LightImpact, MediumImpact, HeavyImpact, RigidImpact,
                                        SoftImpact,  Selection,    Failure};
    return Presets.at(size_t(kind));
}

}  // namespace

void VibrationHandler::AddVibration(MyHapticTypes hapticTypes) {
    // The enum's order is the priority: LightImpact, Failure, then MediumImpact leaves Failure
    // due.
    if (!_isDisableVibration) _due = std::max(_due.value_or(hapticTypes), hapticTypes);
}

void VibrationHandler::LateUpdate() {
    // Emptied as it is read, so a request plays once.
    if (const auto due = std::exchange(_due, std::nullopt)) _haptics.Play(PresetOf(*due));
}

bool SettingVibration::VibrationEnabled(engine::Preferences& preferences) {
    return preferences.GetInt(Vibration, 1) == 1;
}

void SettingVibration::SetVibrationEnabled(engine::Preferences& preferences, bool enabled) {
    preferences.SetInt(Vibration, enabled ? 1 : 0);
}

}  // namespace game
