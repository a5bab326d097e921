#include "engine/ui/control.hpp"

#include "engine/scene/object.hpp"

namespace engine {

void Control::OnCreate() {
    _restingScale = glm::abs(Vec2(GetObject().LocalScale()));
    OnInteractableChanged();
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

Color Control::Tint() const {
    return !_interactable ? DisabledTint() : IsPressed() ? _pressedTint : White;
}

Rect Control::TouchRect() const {
    const Object& object = GetObject();
    const Rect rect = object.LocalRect();
    // A press animation shrinks the object, and the next tap of a quick player must not miss it.
    const Vec2 dip = glm::max(_restingScale / glm::abs(Vec2(object.LocalScale())), 1.f);
    const Vec2 half = glm::max(rect.Size() * dip, MinTouchSize / glm::abs(Vec2(object.Scale()))) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace engine
