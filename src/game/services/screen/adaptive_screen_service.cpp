/*
 * Checks the raw image's size on every update and, when it has changed, gives the camera a new
 * texture and tells the listeners. Nothing happens until both Construct and SetRawImage have been
 * called.
 */
#include "game/services/screen/adaptive_screen_service.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {

void AdaptiveScreenService::Construct(Messenger& messenger) {
    _messenger = messenger;
}

void AdaptiveScreenService::SetRawImage(engine::RawImage& rawImage) {
    if (_rawImage.Get() == &rawImage) return;
    _rawImage = rawImage;
    // Each battle has a new image, which must hear of a texture even if it is the size of the last.
    _currentWidth = _currentHeight = 0;
}

std::shared_ptr<engine::RenderTexture> AdaptiveScreenService::GetRenderTexture(int rectWidth, int rectHeight) const {
    return std::make_shared<engine::RenderTexture>(engine::Vec2(rectWidth, rectHeight));
}

engine::Vec2 AdaptiveScreenService::GetScreenObjectPos(engine::Vec3 pos) const {
    const engine::Vec3 image = _mainCamera->ScreenToWorld(_rawImage->GetObject().Position());
    // Moves the position by the image's place in the world, of which only half the height counts.
    return _mainCamera->WorldToScreen(pos + image * engine::Vec3(1, 0.5f, 1));
}

void AdaptiveScreenService::Update() {
    if (!_messenger || !_rawImage) return;
    const engine::Vec2 size = _rawImage->GetObject().Size();
    // Sizes below 1 are skipped, so the 0 that SetRawImage stores never passes for a size already
    // handled.
    if (size.x < 1 || size.y < 1) return;
    if (engine::Approximately(size.x, _currentWidth) && engine::Approximately(size.y, _currentHeight)) return;

    _currentWidth = size.x;
    _currentHeight = size.y;
    _currentTexture = GetRenderTexture(engine::ToInt(size.x), engine::ToInt(size.y));
    _mainCamera->SetTarget(_currentTexture);
    // Drawn before the message goes out, so that listeners find a picture in the new texture.
    _mainCamera->Render();
    _messenger->Pub(ScreenDisplayMessage{this});
}

}  // namespace game
