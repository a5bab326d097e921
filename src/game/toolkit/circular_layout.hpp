#pragma once

#include <vector>

#include "engine/scene/object.hpp"

namespace game {

// Places objects evenly on a circle: the first to the right of the centre, the others anticlockwise.
class CircularLayout : public engine::Component {
public:
    // Inactive objects take no place.
    void ArrangeChildren();
    void ArrangeChildren(std::vector<engine::Ref<engine::Object>> children);

private:
    engine::Ref<engine::Object> _center;
    // Turns each object's foot toward the centre.
    bool _enableRotation = false;
    float _radius = 0;
    std::vector<engine::Ref<engine::Object>> _children;

    ENGINE_FIELDS(CircularLayout, engine::Component, _center, _enableRotation, _radius, _children);
};

}  // namespace game
