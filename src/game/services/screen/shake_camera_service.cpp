/*
 * Shakes the camera by a tween on its rotation, with a strength chosen by type. The rotation at
 * creation is the rest position that each shake starts from.
 */
#include "game/services/screen/shake_camera_service.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tweens.hpp"

namespace game {

void ShakeCameraService::ShakeCamera(ShakeCameraType type) {
    engine::Object& camera = _mainCamera->GetObject();
    auto& tweens = Use<engine::Tweens>();
    // A shake that is cut short leaves the camera tilted, so the rotation is put back before the
    // next one; otherwise the tilts would add up.
    tweens.Kill(camera);
    camera.SetLocalRotation(_cashedRotation);

    const engine::Shake shake{.Strength = engine::Vec3(StrengthOf(type)),
                              .Vibrato = _vibratoShake,
                              .Randomness = _randomnessShake,
                              .FadeOut = _fadeOutShake,
                              .Harmonic = _randomnessModeShake == ShakeRandomnessMode::Harmonic};
    tweens.ShakeRotation(camera, _durationShake, shake).Unscaled().LinkTo(*this);
}

void ShakeCameraService::OnCreate() {
    _cashedRotation = _mainCamera->GetObject().LocalRotation();
}

float ShakeCameraService::StrengthOf(ShakeCameraType type) const {
    switch (type) {
        case ShakeCameraType::Light: return _strengthLightShake;
        case ShakeCameraType::Medium: return _strengthMediumShake;
        case ShakeCameraType::Heavy: return _strengthHeavyShake;
        // An unlisted type gives a shake of zero strength, which does not move the camera.
        default: return 0;
    }
}

}  // namespace game
