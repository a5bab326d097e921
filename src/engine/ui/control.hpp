#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Something that a finger can press. It takes touches over its rectangle, enlarged to the smallest
// comfortable size, and those that land on a raycast target below it. It shows its state by tinting
// all that is drawn at and below its object.
class Control : public Component {
public:
    static constexpr float MinTouchSize = 130;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _fingers > 0; }

    Color Tint() const;
    // Where it takes touches, in the object's own space.
    Rect TouchRect() const;

protected:
    void OnCreate() override;

    virtual void OnPress() {}
    // A finger that pressed it was lifted while over it.
    virtual void OnTap() {}
    virtual void OnInteractableChanged() {}
    virtual Color DisabledTint() const { return _disabledTint; }

private:
    friend class PointerDispatcher;

    bool _interactable = true;
    Color _pressedTint{0.78f, 0.78f, 0.84f, 1};
    Color _disabledTint{0.5f, 0.48f, 0.58f, 1};

    Vec2 _restingScale{1};
    int _fingers = 0;

    ENGINE_FIELDS(Control, Component, _interactable, _pressedTint, _disabledTint);
};

}  // namespace engine
