/*
 * Fits the outermost canvas to the screen, finds the space that a canvas draws in, and paints its
 * subtree. Everything but the fitting goes through the node tree of Canvases, which supplies the
 * tint, clip and hole gathered from above a node.
 */
#include "engine/ui/canvas.hpp"

#include "engine/platform/screen.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/image.hpp"

namespace engine {

void Canvas::OnCreate() {
    const Object* parent = GetObject().Parent();
    if (!parent->FindInParents<Canvas>()) FitScreen();
}

void Canvas::FitScreen() {
    if (_mode == CanvasMode::World) return;
    const Vec2 screen = Use<Screen>().Size();
    Object& object = GetObject();
    // At a factor of 2, a screen of 1000 by 600 gives 500 by 300 canvas units, which the scale
    // turns back into the whole screen.
    object.SetLocalScale(Vec3(_scaleFactor));
    object.SetSize(screen / _scaleFactor);
    // Whatever the pivot, the lower left corner lands on the world's origin.
    object.SetPosition(Vec3(screen * object.Pivot(), 0));
}

DrawSpace Canvas::Space() const {
    const Canvas* outermost = this;
    for (const UiNode* node = &Use<Canvases>().NodeOf(GetObject()); node; node = node->Parent) {
        // The last canvas met on the way up wins, so the outermost one decides for all those
        // nested in it.
        if (node->Canvas) outermost = node->Canvas;
    }
    return outermost->_mode == CanvasMode::World ? DrawSpace::World : DrawSpace::Screen;
}

bool Canvas::HidesWorld() const {
    UiState state;
    return _opaque && Use<Canvases>().NodeOf(GetObject()).EnterFromRoot(state) && state.Tint.A >= 1;
}

void Canvas::Draw(Painter& painter) {
    std::optional<Rect> clip;
    const auto setClip = [&](const std::optional<Rect>& wanted) {
        if (wanted == clip) return;
        if (clip) painter.PopClip();
        clip = wanted;
        if (clip) painter.PushClip(*clip);
    };
    Use<Canvases>().NodeOf(GetObject()).WalkCanvas([&](const UiNode& node, const UiState& state) {
        Graphic* graphic = node.ShownGraphic(state);
        if (!graphic) return;
        setClip(state.Clip);
        const Color color = graphic->GetColor() * state.Tint;
        if (node.IsCover(state)) {
            state.Hole->DrawAround(painter, {Vec2(0), Use<Screen>().Size()}, color);
        } else {
            graphic->Draw(painter, color);
        }
    });
    // Pops the clip that the last graphic may have left pushed.
    setClip(std::nullopt);
}

}  // namespace engine
