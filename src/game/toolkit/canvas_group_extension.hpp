#pragma once

#include <functional>

#include "engine/core/ease.hpp"
#include "engine/core/math.hpp"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

// The one way in which windows and widgets are shown and hidden: a fade on unscaled time, with a
// move from a screen edge or a scale if asked for.
//
//     CanvasGroupExtension::Show(*_canvasGroup);
//     CanvasGroupExtension::Hide(*_canvasGroup, {.Duration = 0.35f, .Callback = [this] { ... }});
namespace game::CanvasGroupExtension {

enum class WindowAnimationType {
    None = 0,
    Random = 100,
    Scale = 200,
    MoveLeft = 300,
    MoveRight = 301,
    MoveUp = 302,
    MoveDown = 303,
};
BOOST_DESCRIBE_ENUM(WindowAnimationType, None, Random, Scale, MoveLeft, MoveRight, MoveUp, MoveDown)

// The default is at once.
struct Fade {
    float Duration = 0;
    float Delay = 0;
    // Called when the fade completes, which even a fade of no length does only at the tweens' next update.
    std::function<void()> Callback;
    // Where the rectangle rests while it is shown, in the world.
    engine::Vec3 Position{0};
    engine::Object* Rect = nullptr;
    WindowAnimationType AnimationType = WindowAnimationType::None;
    engine::Ease Ease = engine::Ease::Linear;
};

// The group takes touches once the fade has completed.
void Show(engine::CanvasGroup& group, Fade fade = {});
// The group stops taking touches when the fade starts.
void Hide(engine::CanvasGroup& group, Fade fade = {});

void Set(engine::CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts);
// Whether the group is fully shown.
bool IsActive(const engine::CanvasGroup& group);

}  // namespace game::CanvasGroupExtension
