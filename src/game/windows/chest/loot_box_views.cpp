/*
 * Animates the chest of an opening and fills in the reward icons. Show and PlayerTap both drive
 * the chest through the one sequence in _mySequence, so starting a movement ends the one before
 * it. _chestIsShown links the two: it turns true once the landing is over, and a tap before that
 * is ignored.
 */
#include "game/windows/chest/loot_box_views.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {
namespace {

constexpr float ShownScale = 0.8f;
constexpr float GrowTime = 0.25f;
constexpr float ShakeTime = 0.25f;
constexpr engine::Shake LandingShake{.Strength = engine::Vec3(10), .Vibrato = 4};
constexpr float CrossFadeTime = 0.2f;
// Counted from the tap.
constexpr float OpenAt = 0.12f;
constexpr float SinkAt = 1;
constexpr float SinkTime = 1.75f;

}  // namespace

void LootBoxOpenView::Show(std::function<void()> doOnCompleteShow) {
    engine::Object& chest = *_chestTransform;
    chest.SetLocalScale(engine::Vec3(0));
    chest.SetLocalPosition({chest.LocalPosition().x, _chestDownY, chest.LocalPosition().z});
    _chestIsShown = false;

    auto& tweens = Use<engine::Tweens>();
    // The move takes no time, so the chest grows at its top height for 0.25 s, shakes for 0.25 s
    // and is ready after 0.5 s.
    RestartSequence()
        .Append(tweens.MoveLocalY(chest, _chestTopY, 0))
        .Append(tweens.Scale(chest, ShownScale, GrowTime).SetEase(_easeStart))
        .Append(tweens.ShakeRotation(chest, ShakeTime, LandingShake))
        .OnComplete([this, doOnCompleteShow] {
            _chestIsShown = true;
            if (doOnCompleteShow) doOnCompleteShow();
        });
    _animator->CrossFade("Idle", CrossFadeTime);
}

void LootBoxOpenView::PlayerTap() {
    if (!_chestIsShown) return;
    _animator->CrossFade("Chest_open_three", CrossFadeTime);
    // The event is raised 0.12 s after the tap, and the chest sinks from 1 s to 2.75 s.
    RestartSequence()
        .InsertCallback(OpenAt, [this] { OnPlayerOpenChest(); })
        .Insert(SinkAt, Use<engine::Tweens>().MoveLocalY(*_chestTransform, _chestHideDownY, SinkTime))
        .OnComplete([this] { _chestIsShown = false; });
}

void LootBoxOpenView::Hide() {
    _animator->SetFloat("LightningValue", 0);
}

engine::Tween LootBoxOpenView::RestartSequence() {
    _mySequence.Kill();
    _mySequence = Use<engine::Tweens>().Sequence(*this).Unscaled();
    return _mySequence;
}

void LootView::SetReward(engine::Sprite picture, int count) {
    _image->SetSprite(picture);
    _countText->SetText(fmt::format("x{}", count));
}

void LootView::MakePlaceholder() {
    // Zero alpha hides the view without deactivating its object, which the layout can then still
    // count.
    _canvasGroup->SetAlpha(0);
}

}  // namespace game
