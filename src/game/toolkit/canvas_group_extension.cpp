/*
 * Shows and hides a canvas group by fading its alpha, and can slide or scale a rectangle
 * alongside. Show and Hide both go through FadeTo, which checks the times, stops the group's old
 * tween, starts the rectangle's animation through Animate and returns the new fade. Show and Hide
 * then hang the input switch and the caller's callback on that fade.
 */
#include "game/toolkit/canvas_group_extension.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"

namespace game::CanvasGroupExtension {
namespace {

using engine::Vec2;
using engine::Vec3;
using enum WindowAnimationType;

// The kinds that Random may pick and that Animate carries out; None and Random must stay out of
// it.
constexpr WindowAnimationType Animations[] = {Scale, MoveLeft, MoveRight, MoveUp, MoveDown};

// Centred along the chosen edge and one rectangle size beyond it: on a 1920 by 1080 screen, a 400
// by 300 rectangle goes to (-400, 540) for MoveLeft and (2320, 540) for MoveRight.
Vec3 OffScreen(WindowAnimationType side, Vec2 screen, Vec2 size) {
    switch (side) {
        case MoveLeft: return {-size.x, screen.y / 2, 0};
        case MoveRight: return {screen.x + size.x, screen.y / 2, 0};
        case MoveUp: return {screen.x / 2, screen.y + size.y, 0};
        default: return {screen.x / 2, -size.y, 0};
    }
}

void Animate(engine::Context& context, const Fade& fade, bool show) {
    WindowAnimationType type = fade.AnimationType;
    if (type == Random) type = Animations[context.Use<engine::Random>().Range(0, int(std::size(Animations)))];
    // None ends here, before Rect is dereferenced; every other kind needs Rect to be set.
    if (std::ranges::find(Animations, type) == std::end(Animations)) return;

    engine::Object& rect = *engine::Ref<engine::Object>(fade.Rect);
    auto& tweens = context.Use<engine::Tweens>();
    tweens.Kill(rect);
    // A scale tween that was just killed may have left the rectangle part-way, and a move doesn't
    // touch the scale.
    rect.SetLocalScale(Vec3(1));
    if (type == Scale) {
        if (show) {
            rect.SetPosition(fade.Position);
            rect.SetLocalScale(Vec3(0));
        }
        tweens.Scale(rect, show ? 1.f : 0.f, fade.Duration).SetEase(fade.Ease).Unscaled();
    } else {
        const Vec3 outside = OffScreen(type, context.Use<engine::Screen>().Size(), rect.Size());
        rect.SetPosition(show ? outside : fade.Position);
        tweens.Move(rect, show ? fade.Position : outside, fade.Duration).SetEase(fade.Ease).Unscaled();
    }
}

// Replaces the group's running fade.
engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, const Fade& fade) {
    // Both checks come before Kill, so a bad argument leaves the running fade as it was.
    if (fade.Duration < 0) throw std::invalid_argument("Value cannot be negative (duration)");
    if (fade.Delay < 0) throw std::invalid_argument("Value cannot be negative (delay)");
    auto& tweens = group.Use<engine::Tweens>();
    tweens.Kill(group);
    const bool show = alpha > 0;
    // The alpha changes at once and the rectangle isn't animated, but a tween is still returned to
    // carry the callbacks.
    if (fade.Duration == 0 && fade.Delay == 0) {
        group.SetAlpha(alpha);
    } else if (!show || fade.Rect || !engine::IsZero(fade.Position)) {
        Animate(group.GetContext(), fade, show);
    }
    return tweens.Fade(group, alpha, fade.Duration).SetDelay(fade.Delay).Unscaled();
}

// Passes the current alpha back in, so only the two input flags change.
void SetInput(engine::CanvasGroup& group, bool on) {
    Set(group, group.Alpha(), on, on);
}

}  // namespace

void Show(engine::CanvasGroup& group, Fade fade) {
    const engine::Tween tween = FadeTo(group, 1, fade);
    // The callback is moved out only now, after FadeTo has finished reading the fade. Input comes
    // on first, so the callback finds a group that already responds.
    tween.OnComplete([&group, callback = std::move(fade.Callback)] {
        SetInput(group, true);
        if (callback) callback();
    });
}

void Hide(engine::CanvasGroup& group, Fade fade) {
    const engine::Tween tween = FadeTo(group, 0, fade);
    tween.SetEase(fade.Ease).OnStart([&group] { SetInput(group, false); }).OnComplete(std::move(fade.Callback));
}

void Set(engine::CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts) {
    group.SetAlpha(alpha);
    group.SetInteractable(interactable);
    group.SetBlocksRaycasts(blocksRaycasts);
}

// Looks at alpha alone: false throughout a fade, whatever the input flags say.
bool IsActive(const engine::CanvasGroup& group) {
    return engine::Approximately(group.Alpha(), 1);
}

}  // namespace game::CanvasGroupExtension
