#pragma once

#include <optional>

#include "game/toolkit/service_locator.hpp"

namespace engine {
class Haptics;
class Preferences;
}  // namespace engine

namespace game {

// The kinds of vibration, from the lowest priority to the highest.
enum class MyHapticTypes { LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, Selection, Failure };

// Gathers a frame's requests for vibration and plays only the one of the highest priority.
class VibrationHandler : public IService {
public:
    explicit VibrationHandler(engine::Haptics& haptics) : _haptics(haptics) {}

    void AddVibration(MyHapticTypes hapticTypes);
    // While off, new requests are dropped; one that is already due still plays.
    void ActivateVibration(bool activate) { _isDisableVibration = !activate; }
    // Called once a frame, after all else.
    void LateUpdate();

private:
    engine::Haptics& _haptics;
    std::optional<MyHapticTypes> _due;
    bool _isDisableVibration = false;
};

// A vibration switch kept in the preferences, apart from the save. On unless it was turned off.
namespace SettingVibration {

inline constexpr char Vibration[] = "Vibration";

bool VibrationEnabled(engine::Preferences& preferences);
void SetVibrationEnabled(engine::Preferences& preferences, bool enabled);

}  // namespace SettingVibration
}  // namespace game
