#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class Camera;
class ComponentTypes;

// Turns the scenes into a picture: the cameras' textures, the main camera's world, and the screen's
// drawables over it. Needs the Host, the Screen, the Scenes, the Sprites and the Fonts from its context.
class Renderer {
public:
    explicit Renderer(Context& context);

    // Draws in screen units over everything else.
    Event<Painter&> OnOverlay;

    // The picture of this moment; it lasts until the next call.
    const DrawList& Draw();
    // The cameras on active objects, in the order of the hierarchy.
    const std::vector<Camera*>& Cameras();

private:
    void Collect();
    void DrawWindow();
    void DrawTarget(const Camera& camera);

    Context& _context;
    Atlas _atlas;
    Painter _windowPainter;
    Painter _targetPainter;
    DrawList _picture;

    std::optional<uint32_t> _collectedVersion;
    DrawQueue _drawables;
    std::vector<Camera*> _cameras;
};

void RegisterRenderComponents(ComponentTypes& types);

}  // namespace engine
