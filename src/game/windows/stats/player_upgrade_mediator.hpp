#pragma once

#include "game/widgets/notification_ui.hpp"
#include "game/windows/framework/mediator.hpp"
#include "game/windows/stats/player_upgrade_view.hpp"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace game {

class FlyItemService;
class StaticData;

// Shows a character inside a window: a camera of its own films it into the image.
class CharacterPortrait : public engine::Component {
    void OnCreate() override;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::RawImage> _image;

    ENGINE_FIELDS(CharacterPortrait, engine::Component, _camera, _image);
};

// The menu's stats tab, where coins buy levels of the mage's health, damage and mana regeneration.
class PlayerUpgradeMediator : public TabMediator, public INotificationUser {
public:
    void Construct(PlayerUpgradeService& playerUpgradeService, AssetProvider& assetProvider, StaticData& staticData,
                   FlyItemService& flyItemService);
    void Show() override;
    void Hide() override;

    // For the tutorial. Null for a stat that has no row.
    PlayerUpgradePlankView* GetUpgradePlank(StatType stat) const { return _playerUpgradeView->GetUpgradePlank(stat); }
    const PlayerUpgradeView::Planks& GetUpgradePlanks() const { return _playerUpgradeView->GetUpgradePlanks(); }

private:
    void TryUpgradePlayer(StatType stat);
    void UpdatePlayerElements();

    // The mage, who is animated only while the window shows.
    engine::Ref<engine::Object> _skeletalTransform;
    engine::Ref<PlayerUpgradeView> _playerUpgradeView;

    engine::Ref<AssetProvider> _assetProvider;
    engine::Ref<FlyItemService> _flyItemService;
    engine::Ref<PlayerUpgradeService> _playerUpgradeService;

    ENGINE_FIELDS(PlayerUpgradeMediator, TabMediator, _skeletalTransform, _playerUpgradeView);
};

}  // namespace game
