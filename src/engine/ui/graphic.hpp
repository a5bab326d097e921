#pragma once

#include "engine/render/drawable.hpp"
#include "engine/scene/object.hpp"

namespace engine {

// Something that a canvas draws in its object's rectangle. An object has at most one.
class Graphic : public Component, public Tintable {
public:
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    // Whether it stops touches, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Where it stops them, in the object's own space.
    Rect TouchRect() const {
        const Rect rect = GetObject().LocalRect();
        return {rect.Min - Vec2(_raycastPadding[0], _raycastPadding[3]),
                rect.Max + Vec2(_raycastPadding[2], _raycastPadding[1])};
    }

    // What a layout that controls the size gives it along an axis.
    virtual float PreferredSize(int axis) { return GetObject().Size()[axis]; }
    // `color` is its own times that of the groups and controls above it.
    virtual void Draw(Painter& painter, Color color) = 0;

private:
    Color _color;
    bool _raycastTarget = false;
    // Enlarges the touch area: left, top, right, bottom.
    Vec4 _raycastPadding{0};

    ENGINE_FIELDS(Graphic, Component, _color, _raycastTarget, _raycastPadding);
};

}  // namespace engine
