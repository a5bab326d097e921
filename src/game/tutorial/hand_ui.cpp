/*
 * Plays a looping gesture of the hand as one tween sequence that is rebuilt for each request. The
 * gesture calls start it with BeginGesture, append presses, moves and releases in the order they
 * are to be seen, and close it with EndGesture, which sets the endless loop. Fading out is a
 * second sequence, so that Stop and Pause can hide the hand apart from the gesture. LateUpdate
 * keeps the hand on a followed object.
 */
#include "game/tutorial/hand_ui.hpp"

#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace game {
namespace {

using engine::Object;
using engine::Tweens;
using engine::Vec3;

constexpr Vec3 RestingRotation{0, 0, 55};
constexpr Vec3 FromAboveRotation{0, 0, 140};
constexpr float HandReach = 170;
constexpr float StopFadeTime = 0.075f;
constexpr float PauseFadeTime = 0.25f;
constexpr float DraggedAlpha = 0.5f;
constexpr float DraggedFadeTime = 0.5f;

// At the bottom of the screen the hand comes from above, or little of it would be seen.
bool IsLow(const Object& object) {
    return object.WorldRect().Center().y < HandReach;
}

// A little off the middle, on the hand's side, so that the finger leaves the label to be read.
Vec3 PlaceToTap(const Object& object) {
    const engine::Rect rect = object.WorldRect();
    const engine::Vec2 offset(0.22f, IsLow(object) ? 0.18f : -0.18f);
    // The shorter side sets the distance, so a wide button is still tapped near its middle: 400 by
    // 100 centred on (500, 600) gives (522, 582), while centred at height 100 the finger goes up
    // to 118.
    return {rect.Center() + offset * std::min(rect.Size().x, rect.Size().y), 0};
}

}  // namespace

void HandUI::TapAtTarget(Vec3 target, int tapCount, Vec3 handRotation) {
    if (!engine::IsZero(handRotation)) _handParent->SetRotation(engine::Euler(handRotation));
    BeginGesture(target);
    AppendTaps(tapCount);
    EndGesture();
}

void HandUI::TapAtTarget(Object& target, int tapCount) {
    TapAtTarget(PlaceToTap(target), tapCount, IsLow(target) ? FromAboveRotation : RestingRotation);
    // Must come after the gesture is built, because BeginGesture clears the followed object.
    _followed = target;
}

void HandUI::MoveToTarget(Object& startPoint, Object& target) {
    MoveToTargetAndTap(startPoint, target, 0);
}

void HandUI::MoveToTargetAndTap(Object& startPoint, Object& target, int tapCount) {
    _startPoint = startPoint;
    _target = target;
    BeginGesture(startPoint.Position());
    AppendMove(target.Position());
    AppendTaps(tapCount);
    EndGesture();
}

void HandUI::TapAndMoveBetweenTargets(Object& startPoint, Object& target, engine::Sprite draggedSprite,
                                      engine::Quat spriteRotation) {
    _startPoint = startPoint;
    _target = target;
    _draggedImage->SetSprite(draggedSprite);
    _draggedImage->SetNativeSize();
    _draggedImage->GetObject().SetRotation(spriteRotation);
    TapAndMoveBetweenTargets(std::nullopt, std::nullopt);
}

void HandUI::TapAndMoveBetweenTargets(std::optional<Vec3> startPoint, std::optional<Vec3> target) {
    auto& tweens = Use<Tweens>();
    // An absent point needs an earlier gesture between objects, and takes the place where that
    // object is now.
    BeginGesture(startPoint ? *startPoint : _startPoint->Position());
    AppendPress();
    if (_draggedImage->GetSprite()) _handSequence.Join(tweens.Fade(*_draggedImage, DraggedAlpha, DraggedFadeTime));
    AppendMove(target ? *target : _target->Position());
    AppendRelease();
    _handSequence.Join(tweens.Fade(*_draggedImage, 0, DraggedFadeTime));
    EndGesture();
    _handSequence.AppendInterval(_handFadeDuration);
}

void HandUI::Stop() {
    _handSequence.Kill();
    _followed = nullptr;
    FadeOut(StopFadeTime);
    // Moves and drags set no rotation of their own, so a turn left by a tap from above would show
    // in them.
    _handParent->SetRotation(engine::Euler(RestingRotation));
    _draggedImage->SetAlpha(0);
}

void HandUI::Pause() {
    FadeOut(PauseFadeTime).OnComplete([this] { _handSequence.Pause(); });
}

void HandUI::LateUpdate() {
    if (_followed) GetObject().SetPosition(PlaceToTap(*_followed));
}

void HandUI::BeginGesture(Vec3 start) {
    _handSequence.Kill();
    // An unfinished fade would go on hiding the new gesture's hand, and one started by Pause would
    // then pause it.
    _fadeOut.Kill();
    _followed = nullptr;
    // A gesture killed in mid-press leaves the hand shrunk.
    _tutorialHandImage->GetObject().SetLocalScale(Vec3(1));

    auto& tweens = Use<Tweens>();
    // The steps of no duration are part of the loop, so each round starts unseen and jumps back to
    // the start before the hand fades in.
    _handSequence = tweens.Sequence(*this)
                        .Append(tweens.Fade(*_tutorialHandCanvas, 0, 0))
                        .Join(tweens.Fade(*_tutorialTapCanvas, 0, 0))
                        .Append(tweens.Move(GetObject(), start, 0))
                        .Append(tweens.Fade(*_tutorialHandCanvas, 1, _handFadeDuration))
                        .AppendInterval(_delayBeforeAction)
                        .Unscaled();
}

void HandUI::AppendPress() {
    auto& tweens = Use<Tweens>();
    _handSequence.Append(tweens.Scale(_tutorialHandImage->GetObject(), _handScaleValue, _handScaleDuration))
        .Append(tweens.Fade(*_tutorialTapCanvas, 1, _tapFadeDuration))
        .Append(tweens.Fade(*_tutorialTapCanvas, 0, _tapFadeDuration));
}

void HandUI::AppendRelease() {
    _handSequence.Append(Use<Tweens>().Scale(_tutorialHandImage->GetObject(), 1, _handScaleDuration));
}

void HandUI::AppendTaps(int count) {
    // With the default timings a press takes 0.35 + 0.15 + 0.15 and a release 0.35, so each tap
    // lasts one second. A count of 0 adds nothing, which MoveToTarget uses.
    for (int tap = 0; tap < count; ++tap) {
        AppendPress();
        AppendRelease();
    }
}

void HandUI::AppendMove(Vec3 target) {
    _handSequence.Append(Use<Tweens>().Move(GetObject(), target, _handMoveDuration).SetEase(engine::Ease::Linear))
        .AppendInterval(_delayBetweenAction);
}

void HandUI::EndGesture() {
    _handSequence.Append(Use<Tweens>().Fade(*_tutorialHandCanvas, 0, _handFadeDuration))
        .AppendInterval(_delayBetweenAction + _delayBetweenRestartSequence)
        .SetLoops(engine::Forever);
}

engine::Tween HandUI::FadeOut(float duration) {
    auto& tweens = Use<Tweens>();
    _fadeOut.Kill();
    _fadeOut = tweens.Sequence(*this)
                   .Append(tweens.Fade(*_tutorialHandCanvas, 0, duration))
                   .Join(tweens.Fade(*_tutorialTapCanvas, 0, duration))
                   .Unscaled();
    return _fadeOut;
}

}  // namespace game
