/*
 * Builds the draw list for one moment from the scene hierarchy. Collect refreshes the drawables
 * and cameras when the structure has changed; the window is then painted, and after it the camera
 * targets that it shows or that were requested. Both painters write into the same list, one pass
 * for each target and one for the window.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fonts.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

// From a target's design units, y up, to its viewport's pixels, y down.
Mat4 UnitsToPixels(Vec2 size, PixelRect viewport) {
    // For a size of 960 by 540 and a viewport of 1920 by 1080 at the origin, (0, 0) lands on (0,
    // 1080) and (960, 540) on (1920, 0).
    return glm::scale(glm::translate(Mat4(1), Vec3(viewport.X, viewport.Y + viewport.Height, 0)),
                      Vec3(Vec2(viewport.Width, -viewport.Height) / size, 1));
}

void CollectCameras(const Object& object, std::vector<Camera*>& cameras) {
    // Leaves out the whole branch, so a camera below an inactive object is not found.
    if (!object.IsActive() || !object.MayHoldRendered()) return;
    if (Camera* camera = object.FindComponent<Camera>()) cameras.push_back(camera);
    for (const auto& child : object.Children()) CollectCameras(*child, cameras);
}

}  // namespace

Renderer::Renderer(Context& context)
    : _context(context),
      _atlas(context.Use<Host>(), context.Use<Sprites>()),
      _windowPainter(context.Use<Host>(), _atlas),
      _targetPainter(context.Use<Host>(), _atlas) {}

const DrawList& Renderer::Draw() {
    Collect();
    // Must come before any painting: sheets that fill up from here on are still used by this
    // picture and stay until the next call.
    _context.Use<Fonts>().BeginPicture();
    _picture.Clear();

    // The window is painted first, to learn which textures it shows, but its pass goes last.
    DrawWindow();
    for (const Camera* camera : _cameras) {
        if (!camera->Target()) continue;
        const bool isShown = std::ranges::count(_windowPainter.ShownPictures(), camera->Target().get()) > 0;
        // A request is enough by itself, even for a camera that is inactive or not shown.
        if ((isShown && camera->IsActive()) || camera->IsRenderRequested()) DrawTarget(*camera);
    }
    _picture.BeginPass(TextureId::None, Pixel::From(Ink));
    _windowPainter.Submit(_picture);
    return _picture;
}

const std::vector<Camera*>& Renderer::Cameras() {
    Collect();
    return _cameras;
}

void Renderer::Collect() {
    Object& root = _context.Use<Scenes>().Root();
    // The stored version is empty at first, so the first call collects.
    if (std::exchange(_collectedVersion, root.StructureVersion()) == root.StructureVersion()) return;
    _drawables.Collect(root);
    _cameras.clear();
    CollectCameras(root, _cameras);
}

void Renderer::DrawWindow() {
    const Screen& screen = _context.Use<Screen>();
    const Mat4 toPixels = UnitsToPixels(screen.Size(), screen.Viewport());
    _windowPainter.Begin(screen.Viewport(), screen.Density());

    const Camera* camera = Camera::Main(_context);
    if (camera && !camera->Target() && !_drawables.HidesWorld()) {
        _windowPainter.SetView(toPixels);
        _windowPainter.DrawQuad(Mat4(1), {}, {Vec2(0), screen.Size()}, {camera->Background()});
        // Read from right to left: world to screen units, then to pixels.
        _windowPainter.SetView(toPixels * camera->WorldToScreenMatrix());
        _drawables.Draw(_windowPainter, DrawSpace::World);
    }
    // Takes the camera's view off again, for the screen's drawables and the overlay alike.
    _windowPainter.SetView(toPixels);
    _drawables.Draw(_windowPainter, DrawSpace::Screen);
    _context.Use<Log>().Guard([this] { OnOverlay(_windowPainter); });
}

void Renderer::DrawTarget(const Camera& camera) {
    const float density = _context.Use<Screen>().Density();
    const Texture& target = camera.Target()->Backing(_context.Use<Host>(), density);
    const PixelRect viewport{0, 0, target.Size().Width, target.Size().Height};
    _targetPainter.Begin(viewport, density);
    _targetPainter.SetView(UnitsToPixels(camera.TargetSize(), viewport) * camera.WorldToScreenMatrix());
    _drawables.Draw(_targetPainter, DrawSpace::World);
    _picture.BeginPass(target.Id(), Pixel::From(camera.Background()));
    // The painter is shared by all targets, so its quads must be handed over before the next one
    // begins.
    _targetPainter.Submit(_picture);
}

}  // namespace engine
