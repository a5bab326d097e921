#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Camera;
}

namespace game {

BOOST_DEFINE_ENUM_CLASS(ShakeCameraType, None, Light, Medium, Heavy)
BOOST_DEFINE_ENUM_CLASS(ShakeRandomnessMode, Full, Harmonic)

// Shakes the camera when a hit lands.
class ShakeCameraService : public engine::Component, public IService {
public:
    // Cuts a running shake short and starts from the resting rotation. Goes on in a pause.
    void ShakeCamera(ShakeCameraType type);

private:
    void OnCreate() override;
    float StrengthOf(ShakeCameraType type) const;

    engine::Ref<engine::Camera> _mainCamera;
    float _durationShake = 0.25f;
    // In degrees.
    float _strengthLightShake = 0.5f;
    float _strengthMediumShake = 3;
    float _strengthHeavyShake = 7;
    int _vibratoShake = 100;
    float _randomnessShake = 90;
    bool _fadeOutShake = true;
    ShakeRandomnessMode _randomnessModeShake = ShakeRandomnessMode::Full;

    engine::Quat _cashedRotation = engine::NoRotation;

    ENGINE_FIELDS(ShakeCameraService, engine::Component, _mainCamera, _durationShake, _strengthLightShake,
                  _strengthMediumShake, _strengthHeavyShake, _vibratoShake, _randomnessShake, _fadeOutShake,
                  _randomnessModeShake);
};

}  // namespace game
