/*
 * Spreads the active children evenly round a centre object, and can turn them to face it.
 */
#include "game/toolkit/circular_layout.hpp"

#include <cmath>

namespace game {

using engine::Vec3;

void CircularLayout::ArrangeChildren(std::vector<engine::Ref<engine::Object>> children) {
    _children = std::move(children);
    ArrangeChildren();
}

void CircularLayout::ArrangeChildren() {
    std::vector<engine::Ref<engine::Object>> active = _children;
    std::erase_if(active, [](const auto& child) { return !child->IsActive(); });
    for (size_t i = 0; i < active.size(); ++i) {
        // With four active children the step is 90 degrees. With none the loop never runs, so
        // nothing is divided by zero.
        const float angle = 2 * engine::Pi / float(active.size()) * float(i);
        const Vec3 outward = Vec3(std::cos(angle), std::sin(angle), 0) * _radius;
        active[i]->SetLocalPosition(_center->LocalPosition() + outward);
        if (!_enableRotation) continue;
        const float inward = engine::IsZero(outward) ? 0 : std::atan2(-outward.y, -outward.x);
        // A child straight above the centre has an inward angle of -90, which gives 0: it stays
        // upright.
        active[i]->SetLocalRotation(engine::Euler({0, 0, glm::degrees(inward) + 90}));
    }
}

}  // namespace game
