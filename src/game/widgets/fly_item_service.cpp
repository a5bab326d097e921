/*
 * Launches a burst of icons that pop up, travel a curved path and vanish, each driven by its own
 * tween sequence. Initialize must come first, since it supplies the icon template and the overlay
 * root through which the random source, tweens and scenes are reached. FlyItem decides the number,
 * Launch builds one icon and its sequence, and the last-made icon reports the end.
 */
#include "game/widgets/fly_item_service.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/widgets/ui_roots.hpp"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;

constexpr int MaxIcons = 10;
// How far from the start an icon may pop up.
constexpr float Scatter = 60;

}  // namespace

void FlyItemView::SetSprite(engine::Sprite sprite) {
    _image->SetSprite(sprite);
}

void FlyItemService::Initialize(const AssetProvider& assetProvider, UiOverlayRoot& uiRoot) {
    _flyItemView = assetProvider.GetFlyItemView();
    _uiRoot = uiRoot;
}

void FlyItemService::FlyItem(const Flight& flight) {
    // A value of 2.3 gives 3 icons and 25 gives 10. Zero or less skips the loop, so neither the
    // event nor the action fires.
    const int count = std::min(engine::CeilToInt(flight.Value), MaxIcons);
    for (int i = 0; i < count; ++i) Launch(flight, i == count - 1);
}

// From (0, 0) to (100, 0) with direction 1 and a back of 0.5, the middle point is (50, 0) plus a
// quarter of (0, -100), that is (50, -25). The random back moves it to between 35% and 75% of the
// way back from the target.
std::vector<Vec3> FlyItemService::CreatePath(Vec3 target, Vec3 spawn, float directionFly) const {
    const float back = _uiRoot->Use<engine::Random>().Range(0.35f, 0.75f);
    const Vec3 way = (target - spawn) * directionFly;
    return {spawn, engine::Lerp(target, spawn, back) + 0.25f * Vec3(way.y, -way.x, 0), target};
}

void FlyItemService::Launch(const Flight& flight, bool isLast) {
    auto& random = _uiRoot->Use<engine::Random>();
    auto& tweens = _uiRoot->Use<engine::Tweens>();

    engine::Object& parent = flight.Parent ? *flight.Parent : _uiRoot->FlyItemParent();
    FlyItemView& view = _uiRoot->Use<engine::Scenes>().Instantiate(_flyItemView, parent);
    view.SetSprite(flight.Sprite);
    engine::Object& icon = view.GetObject();
    // Zero scale keeps the icon unseen during its random delay.
    icon.SetLocalScale(Vec3(0));
    icon.SetPosition(flight.StartPosition + Vec3(Scatter * random.InsideUnitCircle(), 0));

    const float delay = random.Range(0.f, flight.DelayToStart);
    const std::vector<Vec3> path = CreatePath(flight.EndPosition, flight.StartPosition, 1);
    // The flight is joined to the pop-up, so both start together after the delay. With the default
    // times an icon lasts its delay plus 0.6 s of flight and two steps of 0.1 s.
    tweens.Sequence(icon)
        .AppendInterval(delay)
        .Append(tweens.Scale(icon, 1, flight.AdditionalTimer).SetEase(Ease::OutCirc))
        .Join(tweens.Path(icon, path, flight.FlyDuration).SetEase(Ease::Linear))
        .Append(tweens.Scale(icon, flight.ScaleToFlyEnd, flight.AdditionalTimer).SetEase(Ease::InCirc))
        .Append(tweens.Scale(icon, flight.ScaleFlyDestroy, flight.AdditionalTimer).SetEase(Ease::OutCirc))
        .Unscaled()
        .LinkTo(*this)
        .OnComplete([this, &icon, isLast, action = flight.Action] {
            icon.Destroy();
            // Delays are random, so the last-made icon may finish before others that are still
            // flying.
            if (!isLast) return;
            OnFlyFinished();
            if (action) action();
        });
}

}  // namespace game
