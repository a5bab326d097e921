#pragma once

#include "engine/scene/object.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Canvas;
}

namespace game {

// A canvas that outlasts every scene, under which windows are placed.
class UiRoot : public engine::Component, public IService {
public:
    engine::Object& FlyItemParent() const { return *_flyItemParent; }
    float GetCanvasScaleFactor() const;

protected:
    void OnCreate() override;
    engine::Canvas& Canvas() const { return *_canvas; }

private:
    engine::Ref<engine::Object> _flyItemParent;
    engine::Ref<engine::Canvas> _canvas;

    ENGINE_FIELDS(UiRoot, engine::Component, _flyItemParent, _canvas);
};

// The root of the windows that are drawn over the screen.
class UiOverlayRoot : public UiRoot {
    ENGINE_FIELDS(UiOverlayRoot, UiRoot);
};

// The root of the windows that are drawn in the space of the main camera.
class UiCameraSpaceRoot : public UiRoot {
    void OnCreate() override;

    ENGINE_FIELDS(UiCameraSpaceRoot, UiRoot);
};

}  // namespace game
