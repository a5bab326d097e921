#pragma once

#include <vector>

#include "game/widgets/notification_ui.hpp"
#include "game/windows/framework/mediator.hpp"
#include "game/windows/shop/shop_views.hpp"

namespace engine {
class ScrollView;
}

namespace game {

// The menu's shop tab: one scrolling page of chests and of spell recipes by rarity.
class ShopMediator : public TabMediator, public INotificationUser {
public:
    void Construct(PurchaseService& purchaseService, AssetProvider& assetProvider);
    void Show() override;

    // For the tutorial. Null when no section sells that currency.
    CurrencyElementPlankView* GetRecipePlank(CurrencyType currencyType) const;
    // Also goes back to the top of the page, where the lesson's offer is.
    void LockedScroll();
    void UnlockedScroll();

private:
    void PurchaseLootBox(CurrencyAmount<int> price, LootBoxType type);
    void PurchaseRecipe(CurrencyAmount<float> recipes, CurrencyAmount<float> price);
    void UpdatePlanks();

    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<LootBoxShopView> _lootBoxShopView;
    std::vector<engine::Ref<CurrencyElementView>> _recipeCurrencyElementView;

    engine::Ref<PurchaseService> _purchaseService;

    ENGINE_FIELDS(ShopMediator, TabMediator, _scrollRect, _lootBoxShopView, _recipeCurrencyElementView);
};

}  // namespace game
