// The helpers that ask the camera or the pointer.

#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "game/toolkit/helper.hpp"

namespace game::Helper {

using engine::Vec3;

engine::Camera& Camera(engine::Context& context) {
    return *engine::Ref<engine::Camera>(engine::Camera::Main(context));
}

Vec3 CalculateWorldPosition(engine::Context& context, Vec3 position) {
    const engine::Object& camera = Camera(context).GetObject();
    // The camera looks along its +z axis.
    const Vec3 forward = camera.Rotation() * Vec3(0, 0, 1);
    const Vec3 way = position - camera.Position();
    // The signed distance along the view direction; negative means behind the camera.
    const float depth = glm::dot(forward, way);
    // At a depth of -10 the point moves 10.1 forward and ends 0.1 in front, keeping its sideways
    // offset.
    return !engine::IsZero(way) && depth > 0 ? position : position - forward * depth * 1.01f;
}

// Any object hit under the pointer counts, whichever it is.
bool IsPointerOverUI(engine::Context& context) {
    std::vector<engine::Ref<engine::Object>> hits;
    context.Use<engine::PointerDispatcher>().RaycastAll(context.Use<engine::Input>().PointerPosition(), hits);
    return !hits.empty();
}

}  // namespace game::Helper
