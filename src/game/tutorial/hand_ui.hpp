#pragma once

#include <optional>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "game/toolkit/singleton.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The hand that shows a gesture over and over, also while the game is paused. A new gesture replaces
// the one before. Positions are those of the finger's tip on the screen.
class HandUI : public Singleton<HandUI> {
public:
    // A rotation of zero leaves the hand turned as it is.
    void TapAtTarget(engine::Vec3 target, int tapCount, engine::Vec3 handRotation = {});
    // Taps on the object, wherever it goes.
    void TapAtTarget(engine::Object& target, int tapCount);
    void MoveToTarget(engine::Object& startPoint, engine::Object& target);
    void MoveToTargetAndTap(engine::Object& startPoint, engine::Object& target, int tapCount);
    // Drags the sprite, if there is one, from one point to the other.
    void TapAndMoveBetweenTargets(engine::Object& startPoint, engine::Object& target, engine::Sprite draggedSprite,
                                  engine::Quat spriteRotation);
    // The same between positions. One that is absent is that of the last gesture between objects.
    void TapAndMoveBetweenTargets(std::optional<engine::Vec3> startPoint, std::optional<engine::Vec3> target);

    void Stop();
    void Restart() { _handSequence.Restart(); }
    // Fades the hand out, and then holds the gesture.
    void Pause();

    // The object that it taps on, if any.
    const engine::Ref<engine::Object>& Followed() const { return _followed; }

private:
    void LateUpdate() override;

    void BeginGesture(engine::Vec3 start);
    void AppendPress();
    void AppendRelease();
    void AppendTaps(int count);
    void AppendMove(engine::Vec3 target);
    void EndGesture();
    engine::Tween FadeOut(float duration);

    engine::Ref<engine::Image> _tutorialHandImage;
    engine::Ref<engine::Image> _draggedImage;
    engine::Ref<engine::Object> _handParent;
    engine::Ref<engine::CanvasGroup> _tutorialHandCanvas;
    engine::Ref<engine::CanvasGroup> _tutorialTapCanvas;
    float _delayBeforeAction = 0.25f;
    float _handScaleDuration = 0.35f;
    float _tapFadeDuration = 0.15f;
    float _handScaleValue = 0.75f;
    float _handFadeDuration = 0.15f;
    float _delayBetweenAction = 0.4f;
    float _delayBetweenRestartSequence = 0.4f;
    float _handMoveDuration = 0.7f;

    engine::Tween _handSequence;
    engine::Tween _fadeOut;
    engine::Ref<engine::Object> _startPoint;
    engine::Ref<engine::Object> _target;
    engine::Ref<engine::Object> _followed;

    ENGINE_FIELDS(HandUI, engine::Component, _tutorialHandImage, _draggedImage, _handParent, _tutorialHandCanvas,
                  _tutorialTapCanvas, _delayBeforeAction, _handScaleDuration, _tapFadeDuration, _handScaleValue,
                  _handFadeDuration, _delayBetweenAction, _delayBetweenRestartSequence, _handMoveDuration);
};

}  // namespace game
