/*
 * Runs the opening of a loot box: a chest appears, a tap or a timer opens it, the rewards fly out
 * one by one, and a button collects them. SetRewards must come before Show, which picks the chest
 * by the stored type. The chest's OnPlayerOpenChest event starts the rewards, and the collect
 * button starts the closing. Each of the three stages has its own routine handle, and Reset stops
 * them all and returns the window to its empty state. Waits and tweens started here use unscaled
 * time, so they go on while game time stands still.
 */
#include "game/windows/chest/loot_box_mediator.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {
namespace {

using engine::Routine;
using engine::Tweens;
using engine::UnscaledDelay;

constexpr float AutoOpenTime = 5;
constexpr float FirstIconDelay = 0.25f;
// Between one icon's move and the next one's.
constexpr float IconInterval = 0.1f;
constexpr float CloseDelay = 0.2f;

}  // namespace

void LootBoxMediator::Construct(AssetProvider& assetProvider) {
    _assetProvider = assetProvider;
    _collectButton->OnClick.Add(this, [this] { Restart(_closeRoutine, Collect()); });
    for (const auto& area : _openChestButtons) area->OnClick.Add(this, &LootBoxMediator::Tap);
    Reset();
}

void LootBoxMediator::SetRewards(std::vector<RewardDTO> rewardDatas, LootBoxType lootBoxType,
                                 std::function<void()> onComplete) {
    _rewardDatas = std::move(rewardDatas);
    _lootBoxType = lootBoxType;
    _doOnComplete = std::move(onComplete);
}

void LootBoxMediator::Show() {
    Reset();
    QelExtensions::DestroyChildren(*_3dChestParent);
    _currentChestView =
        Use<engine::Scenes>().Instantiate(_assetProvider->GetLootBoxPrefab(_lootBoxType), *_3dChestParent);
    _isOpening = true;

    Mediator::Show();
    // Not even the next frame's touches may get past it.
    CanvasGroupExtension::Set(CanvasGroup(), 1, true, true);

    _currentChestView->OnPlayerOpenChest.Add(this, [this] { Restart(_rewardRoutine, ShowRewards()); });
    _currentChestView->Show([this] { SetTapAreasActive(true); });
    OnOpenLootBox();
    Restart(_autoOpenRoutine, AutoOpen());
}

void LootBoxMediator::Hide() {
    Mediator::Hide();
    QelExtensions::DestroyChildren(*_3dChestParent, true);
    // A box that was collected has been reset already; this covers one hidden midway, whose
    // routines would otherwise go on.
    if (_isOpening) Reset();
}

void LootBoxMediator::Tap() {
    // Without this, the timer could tap the chest again after the player has.
    _autoOpenRoutine.Stop();
    SetTapAreasActive(false);
    _currentChestView->PlayerTap();
}

// Stopping the old run first keeps two copies of one script from working on the same icons.
void LootBoxMediator::Restart(engine::TaskHandle& routine, Routine script) {
    routine.Stop();
    routine = StartRoutine(std::move(script));
}

Routine LootBoxMediator::AutoOpen() {
    co_await UnscaledDelay(AutoOpenTime);
    Tap();
}

Routine LootBoxMediator::ShowRewards() {
    co_await UnscaledDelay(FirstIconDelay);
    // Iterates over a copy, because the loop waits a frame after each icon and SetRewards could
    // replace the list meanwhile.
    for (const RewardDTO& reward : std::vector(_rewardDatas)) {
        LootView& icon = MakeLootView(*_imageContainer);
        icon.SetReward(_assetProvider->GetSpellSprite(reward.CurrencyType), reward.Count);
        // Icons start at zero size, and the moving loop below grows them as they fly.
        icon.RectTransform().SetLocalScale(engine::Vec3(0));
        _lootViews.emplace_back(icon);
        co_await engine::NextFrame();
    }
    // Each icon gets one placeholder in the target container, and icon i later flies to the
    // position of placeholder i.
    while (_targetRewardsParents.size() < _lootViews.size()) {
        LootView& placeholder = MakeLootView(*_targetContainer);
        placeholder.MakePlaceholder();
        _targetRewardsParents.emplace_back(placeholder.RectTransform());
    }

    co_await UnscaledDelay(IconInterval);
    auto& tweens = Use<Tweens>();
    // The moves start 0.1 seconds apart without waiting for each other to end. With 3 rewards the
    // button appears after 0.25 + 0.1 + 3 * 0.1 + 0.1 = 0.75 seconds, plus the three frames spent
    // making icons.
    for (size_t i = 0; i < _lootViews.size(); ++i) {
        engine::Object& icon = _lootViews[i]->RectTransform();
        tweens.Scale(icon, 1, _durationScaleImage).Unscaled();
        tweens.Move(icon, _targetRewardsParents[i]->Position(), _durationScaleImage).Unscaled();
        co_await UnscaledDelay(IconInterval);
    }
    co_await UnscaledDelay(IconInterval);
    ShowCollectButton();
}

Routine LootBoxMediator::Collect() {
    HideCollectButton();
    // Icons shrink in reverse order, the last one first. For 3 icons the chest is told to hide
    // after 3 * 0.1 + 0.2 = 0.5 seconds.
    for (const auto& icon : std::vector(_lootViews.rbegin(), _lootViews.rend())) {
        Use<Tweens>().Scale(icon->RectTransform(), 0, _durationScaleImage).Unscaled();
        co_await UnscaledDelay(IconInterval);
    }
    co_await UnscaledDelay(CloseDelay);

    _currentChestView->Hide();
    if (_doOnComplete) _doOnComplete();
    CanvasGroupExtension::Hide(CanvasGroup(), {.Duration = _durationCanvas});
    Reset();
    // Comes after Reset, so a listener that opens another box at once does not have its new state
    // wiped.
    OnCloseLootBox();
}

LootView& LootBoxMediator::MakeLootView(engine::Object& parent) {
    return Use<engine::Scenes>().Instantiate(_lootPrefab, parent);
}

void LootBoxMediator::SetTapAreasActive(bool active) {
    for (const auto& area : _openChestButtons) area->GetObject().SetActive(active);
}

void LootBoxMediator::ShowCollectButton() {
    KillCollectTweens();
    QelExtensions::BounceLoop(_tapToCollectText->GetObject(), _bounceDuration, _bounceModifier);
    QelExtensions::FadeText(*_tapToCollectText, 1, _bounceDuration);
    // The button takes presses only once it has grown to full size.
    Use<Tweens>().Scale(_collectButton->GetObject(), 1, _durationScaleButton).Unscaled().OnComplete([this] {
        _collectButton->SetInteractable(true);
    });
}

void LootBoxMediator::HideCollectButton() {
    KillCollectTweens();
    QelExtensions::ResetScaleTo1(_tapToCollectText->GetObject(), _bounceDuration);
    QelExtensions::FadeText(*_tapToCollectText, 0, _bounceDuration);
    Use<Tweens>().Scale(_collectButton->GetObject(), 0, _durationScaleButton).Unscaled();
    _collectButton->SetInteractable(false);
}

// Showing and hiding drive the same properties in opposite directions, so earlier tweens must go
// first. The text's fade and its scale have different targets, the text and its object, hence the
// separate calls.
void LootBoxMediator::KillCollectTweens() {
    auto& tweens = Use<Tweens>();
    tweens.Kill(*_tapToCollectText);
    tweens.Kill(_tapToCollectText->GetObject());
    tweens.Kill(_collectButton->GetObject());
}

void LootBoxMediator::Reset() {
    _isOpening = false;
    // Must precede the clearing below: the routines return to these lists after their waits.
    for (engine::TaskHandle* routine : {&_autoOpenRoutine, &_rewardRoutine, &_closeRoutine}) routine->Stop();

    HideCollectButton();
    // HideCollectButton shrinks the button over time; setting the scale here hides it at once.
    _collectButton->GetObject().SetLocalScale(engine::Vec3(0));
    SetTapAreasActive(false);

    _lootViews.clear();
    _targetRewardsParents.clear();
    QelExtensions::DestroyChildren(*_imageContainer);
    QelExtensions::DestroyChildren(*_targetContainer);
}

}  // namespace game
