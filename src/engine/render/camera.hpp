#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RenderTexture;

// Shows the world without perspective, looking along its object's z axis. A camera with a target
// renders whenever that texture is shown; the main camera, while it has none, renders to the screen.
// Its screen points are in its target's design units, from the bottom left.
class Camera : public Component {
public:
    // The first active camera that is marked as the main one, or null.
    static Camera* Main(const Context& context);
    bool IsMain() const { return _main; }

    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    // The target's size, or the screen's.
    Vec2 TargetSize() const;
    // Renders to the target in this frame's picture, even if it is disabled or nothing shows the target.
    void Render();
    bool IsRenderRequested() const;

    Color Background() const { return _background; }
    // The size of the world that it shows: its view size, grown on one axis to the target's shape.
    Vec2 VisibleSize() const { return TargetSize() / Zoom(); }

    // The z of a screen point is its distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const { return WorldToScreenMatrix() * Vec4(world, 1); }
    Vec3 ScreenToWorld(Vec3 screen) const;
    Mat4 WorldToScreenMatrix() const;

private:
    bool IsRendered() const final { return true; }
    // Design units to a unit of the world.
    float Zoom() const;

    // The rectangle of the world, centred on the camera, that is always in view.
    Vec2 _viewSize{10.8f, 19.2f};
    Color _background{0, 0, 0, 1};
    bool _main = false;

    std::shared_ptr<RenderTexture> _target;
    std::optional<uint64_t> _requestedFrame;
    ENGINE_FIELDS(Camera, Component, _viewSize, _background, _main);
};

}  // namespace engine
