#pragma once

#include "game/toolkit/singleton.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// Darkens the screen but for a hole in the shape of one control, and takes every touch outside the hole.
// The hole stays on its control when that moves or the window is resized.
class BlackoutUi : public Singleton<BlackoutUi> {
public:
    // The hole is the image as it is drawn, put at `position` and enlarged by `scale`. Of a nine-slice only the
    // borders are enlarged, so that a long control gets an even margin.
    void Show(engine::Image& targetImage, engine::Vec3 position, float scale, float showTime);
    void Hide(float hideTime);

    // Whether the dark part takes touches.
    void DisableBlackoutRayCastTarget();
    void EnableBlackoutRayCastTarget();

private:
    void LateUpdate() override;
    void FitHole();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    // The hole, and the dark image below it.
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::Image> _blackout;

    engine::Ref<engine::Image> _target;
    // From the target to the hole.
    engine::Vec2 _offset{0};
    float _scale = 1;

    ENGINE_FIELDS(BlackoutUi, engine::Component, _canvasGroup, _mask, _blackout);
};

}  // namespace game
