#pragma once

#include "engine/render/drawable.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Camera;

BOOST_DEFINE_ENUM_CLASS(CanvasMode, Overlay, Camera, World)

// Draws the interface at and below its object, in the order of the hierarchy.
//
// An overlay or camera canvas has the size of the screen, and world positions below it are screen
// units; all of them are sorted together, for drawing and for touches. A world canvas sorts among
// the sprites and takes no touches. A canvas below another only gives its subtree an order of its own.
class Canvas : public Drawable {
public:
    // Screen units in one unit of the canvas.
    float ScaleFactor() const { return _scaleFactor; }
    const Ref<Camera>& GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera) { _camera = std::move(camera); }

    DrawSpace Space() const override;
    bool HidesWorld() const override;
    void Draw(Painter& painter) override;

private:
    friend class Canvases;

    void OnCreate() override;
    void FitScreen();

    CanvasMode _mode = CanvasMode::Overlay;
    float _scaleFactor = 1;
    // A promise that its graphics leave no gap on the screen.
    bool _opaque = false;

    Ref<Camera> _camera;

    ENGINE_FIELDS(Canvas, Drawable, _mode, _scaleFactor, _opaque);
};

// Fades and switches the interface at and below its object. At alpha 0 none of it is drawn, laid out or touched.
class CanvasGroup : public Component, public Tintable {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    // Without it, controls still take touches but do nothing.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Without it, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    Color GetColor() const override { return White.WithAlpha(_alpha); }
    void SetColor(Color color) override { SetAlpha(color.A); }

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    ENGINE_FIELDS(CanvasGroup, Component, _alpha, _interactable, _blocksRaycasts);
};

// Clips drawing and touches at and below its object to the upright bounds of its rectangle.
class ClipMask : public Component {
    ENGINE_FIELDS(ClipMask, Component);
};

// Makes its object's Image a hole. That image is not drawn; every Image below it becomes a cover of
// one colour over the whole screen, but for the hole's shape. Touches pass through the hole's rectangle.
class HoleMask : public Component {
    ENGINE_FIELDS(HoleMask, Component);
};

}  // namespace engine
