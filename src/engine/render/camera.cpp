/*
 * Converts points between the world and a target's screen; ScreenToWorld undoes
 * WorldToScreenMatrix step by step, so a change to one needs the other.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"

namespace engine {

Camera* Camera::Main(const Context& context) {
    for (Camera* camera : context.Use<Renderer>().Cameras()) {
        if (camera->IsMain() && camera->IsEnabled()) return camera;
    }
    return nullptr;
}

Vec2 Camera::TargetSize() const {
    return _target ? _target->Size() : Use<Screen>().Size();
}

void Camera::Render() {
    // Holds for this frame only: the request lapses when the number moves on.
    _requestedFrame = Use<Clock>().Frame();
}

bool Camera::IsRenderRequested() const {
    return _requestedFrame == Use<Clock>().Frame();
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec3 offset((Vec2(screen) - TargetSize() * 0.5f) / Zoom(), screen.z);
    return GetObject().Position() + GetObject().Rotation() * offset;
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Mat4 projection = glm::scale(glm::translate(Mat4(1), Vec3(TargetSize() * 0.5f, 0)), Vec3(Vec2(Zoom()), 1));
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

float Camera::Zoom() const {
    const Vec2 zoom = TargetSize() / _viewSize;
    // The smaller ratio keeps the whole view size visible: 10.8 by 19.2 on a target of 1080 by
    // 2400 gives min(100, 125) = 100, so 10.8 by 24 is shown.
    return std::min(zoom.x, zoom.y);
}

}  // namespace engine
