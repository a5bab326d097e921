#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Image;
}

namespace game {

class AssetProvider;
class UiOverlayRoot;

// One flying icon.
class FlyItemView : public engine::Component {
public:
    void SetSprite(engine::Sprite sprite);

private:
    engine::Ref<engine::Image> _image;

    ENGINE_FIELDS(FlyItemView, engine::Component, _image);
};

// Icons that pop up at one place of the screen and fly to another. Times are unscaled seconds.
struct Flight {
    engine::Sprite Sprite;
    engine::Vec3 StartPosition{0};
    engine::Vec3 EndPosition{0};
    // Each icon waits a random time up to this.
    float DelayToStart = 0.25f;
    float FlyDuration = 0.6f;
    // The overlay root's place for flying icons, unless set.
    engine::Object* Parent = nullptr;
    // How many icons, rounded up; at most ten. With none, nothing at all happens.
    float Value = 1;
    // Called once, when the last-made icon is done; by then the caller may be gone.
    std::function<void()> Action{};
    // On arrival an icon grows to the first and then shrinks to the second.
    float ScaleToFlyEnd = 1.2f;
    float ScaleFlyDestroy = 1;
    // The time of the pop-up, and of each of those two.
    float AdditionalTimer = 0.1f;
};

// Flies coins, mana and runes across the screen.
//
//     fly.FlyItem({.Sprite = coin, .StartPosition = from, .EndPosition = to, .Value = 25});
class FlyItemService : public IService, public engine::Tracked {
public:
    engine::Event<> OnFlyFinished;

    void Initialize(const AssetProvider& assetProvider, UiOverlayRoot& uiRoot);
    void FlyItem(const Flight& flight);
    // Spawn, a point bowed to the right of the way (to the left for a direction of -1), and target.
    std::vector<engine::Vec3> CreatePath(engine::Vec3 target, engine::Vec3 spawn, float directionFly) const;

private:
    void Launch(const Flight& flight, bool isLast);

    engine::Template<FlyItemView> _flyItemView;
    engine::Ref<UiOverlayRoot> _uiRoot;
};

}  // namespace game
