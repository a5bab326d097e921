#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class Messenger;

// What the battle asks of the window that shows it.
class IBattleScreen {
public:
    // Where on the screen the mana of a killed enemy flies to.
    virtual engine::Vec3 GetManaIconPos() const = 0;

protected:
    ~IBattleScreen() = default;
};

// The battle's camera draws into a texture that a raw image shows. This keeps the texture the size
// of that image, announces each new one with a ScreenDisplayMessage, and tells where on the screen
// a place in the battle appears.
class AdaptiveScreenService : public engine::Component, public IService {
public:
    void Construct(Messenger& messenger);

    // The image whose size the texture follows; the last call wins.
    void SetRawImage(engine::RawImage& rawImage);
    const std::shared_ptr<engine::RenderTexture>& CurrentTexture() const { return _currentTexture; }
    std::shared_ptr<engine::RenderTexture> GetRenderTexture(int rectWidth, int rectHeight) const;

    void InitBattleMediator(engine::Ref<IBattleScreen> battleMediator) { _battleMediator = std::move(battleMediator); }
    // Empty while there is no battle screen.
    const engine::Ref<IBattleScreen>& GetBattleMediator() const { return _battleMediator; }

    // The screen point of a position in the battle. Exact while the image is centred across the
    // screen with a centre pivot, and the camera stands at x = 0 and as many hundredths of a unit high
    // as the image's lower edge is above the bottom of the screen.
    engine::Vec2 GetScreenObjectPos(engine::Vec3 pos) const;

private:
    void Update() override;

    engine::Ref<engine::Camera> _mainCamera;

    float _currentWidth = 0;
    float _currentHeight = 0;
    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<Messenger> _messenger;
    std::shared_ptr<engine::RenderTexture> _currentTexture;
    engine::Ref<IBattleScreen> _battleMediator;

    ENGINE_FIELDS(AdaptiveScreenService, engine::Component, _mainCamera);
};

}  // namespace game
