#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.hpp"
#include "game/data/records.hpp"
#include "game/windows/chest/loot_box_views.hpp"
#include "game/windows/framework/mediator.hpp"

namespace game {

class AssetProvider;
class SimpleButton;

// The opening of a chest, whose rewards are already the player's. It covers the screen and takes
// every touch until they are collected, and plays on unscaled time.
class LootBoxMediator : public Mediator {
public:
    engine::Event<> OnOpenLootBox;
    // The rewards were collected.
    engine::Event<> OnCloseLootBox;

    void Construct(AssetProvider& assetProvider);
    // For the next Show.
    void SetRewards(std::vector<RewardDTO> rewardDatas, LootBoxType lootBoxType, std::function<void()> onComplete = {});

    void Show() override;
    // Abandons an opening that is under way, without a report.
    void Hide() override;
    bool IsCameraSpace() const override { return true; }
    // From Show until it is collected or hidden.
    bool IsOpening() const { return _isOpening; }

private:
    void Tap();
    void Restart(engine::TaskHandle& routine, engine::Routine script);
    engine::Routine AutoOpen();
    engine::Routine ShowRewards();
    engine::Routine Collect();

    LootView& MakeLootView(engine::Object& parent);
    void SetTapAreasActive(bool active);
    void ShowCollectButton();
    void HideCollectButton();
    void KillCollectTweens();
    // Leaves nothing of an opening but its chest.
    void Reset();

    engine::Ref<engine::Object> _3dChestParent;
    std::vector<engine::Ref<SimpleButton>> _openChestButtons;
    engine::Ref<SimpleButton> _collectButton;
    engine::Ref<engine::Text> _tapToCollectText;
    // The row to which the icons move, and the place from which they come.
    engine::Ref<engine::Object> _targetContainer;
    engine::Ref<engine::Object> _imageContainer;
    float _durationScaleButton = 0.5f;
    float _durationCanvas = 2;
    float _durationScaleImage = 0.3f;
    engine::Template<LootView> _lootPrefab;
    float _bounceDuration = 0.25f;
    float _bounceModifier = 1.25f;

    engine::Ref<AssetProvider> _assetProvider;
    std::vector<RewardDTO> _rewardDatas;
    LootBoxType _lootBoxType{};
    std::function<void()> _doOnComplete;

    bool _isOpening = false;
    engine::Ref<LootBoxOpenView> _currentChestView;
    std::vector<engine::Ref<LootView>> _lootViews;
    std::vector<engine::Ref<engine::Object>> _targetRewardsParents;
    engine::TaskHandle _autoOpenRoutine;
    engine::TaskHandle _rewardRoutine;
    engine::TaskHandle _closeRoutine;

    ENGINE_FIELDS(LootBoxMediator, Mediator, _3dChestParent, _openChestButtons, _collectButton, _tapToCollectText,
                  _targetContainer, _imageContainer, _durationScaleButton, _durationCanvas, _durationScaleImage,
                  _lootPrefab, _bounceDuration, _bounceModifier);
};

}  // namespace game
