/*
 * Buys a level of a stat when its row is clicked, and sends an icon flying across that row to go
 * with it. Construct must come before Show, which fills the rows from the upgrade service. A small
 * separate component ties a camera to an image.
 */
#include "game/windows/stats/player_upgrade_mediator.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/widgets/fly_item_service.hpp"

namespace game {

void CharacterPortrait::OnCreate() {
    // Sized once, from the image as it is now. The texture has to exist before the next line hands
    // it to the camera.
    _image->SetTexture(std::make_shared<engine::RenderTexture>(_image->GetObject().Size()));
    _camera->SetTarget(_image->Texture());
}

void PlayerUpgradeMediator::Construct(PlayerUpgradeService& playerUpgradeService, AssetProvider& assetProvider,
                                      StaticData& staticData, FlyItemService& flyItemService) {
    _playerUpgradeService = playerUpgradeService;
    _assetProvider = assetProvider;
    _flyItemService = flyItemService;
    _playerUpgradeView->Construct(assetProvider, staticData.GameDTO().PlayerDto);
    _playerUpgradeView->OnLevelUpElement.Add(this, &PlayerUpgradeMediator::TryUpgradePlayer);
}

void PlayerUpgradeMediator::Show() {
    _skeletalTransform->SetActive(true);
    TabMediator::Show();
    // Coins and levels may have changed while the tab was hidden.
    UpdatePlayerElements();
}

void PlayerUpgradeMediator::Hide() {
    _skeletalTransform->SetActive(false);
    TabMediator::Hide();
}

void PlayerUpgradeMediator::TryUpgradePlayer(StatType stat) {
    // A refused purchase leaves the rows as they are and no icon flies.
    if (!_playerUpgradeService->TryUpgradeStat(stat)) return;

    const PlayerUpgradePlankView& plank = *GetUpgradePlank(stat);
    // The level is already bought; only the redraw is left to this callback. The window may be
    // gone when it runs, so it holds a Ref and tests it.
    const auto refresh = [window = engine::Ref(*this)] {
        if (window) window->UpdatePlayerElements();
    };
    _flyItemService->FlyItem({.Sprite = _assetProvider->GetStatIconSpite(stat),
                              .StartPosition = plank.StatIcon().GetObject().Position(),
                              .EndPosition = plank.ProgressIcon().GetObject().Position(),
                              .FlyDuration = 0.3f,
                              .Action = refresh});
}

void PlayerUpgradeMediator::UpdatePlayerElements() {
    _playerUpgradeView->UpdatePlanks(*_playerUpgradeService);
}

}  // namespace game
