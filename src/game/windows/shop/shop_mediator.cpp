/*
 * Ties the shop's sections to the purchase service. Planks raise buy events, sections pass them
 * on, and the handlers here make the purchase and then refresh what is on display. Construct must
 * come before Show, because refreshing a plank reads the service it was given.
 */
#include "game/windows/shop/shop_mediator.hpp"

#include "engine/ui/scroll_view.hpp"

namespace game {

void ShopMediator::Construct(PurchaseService& purchaseService, AssetProvider& assetProvider) {
    _purchaseService = purchaseService;
    _lootBoxShopView->Construct(assetProvider, purchaseService);
    _lootBoxShopView->OnBuyLootBox.Add(this, &ShopMediator::PurchaseLootBox);
    for (const auto& section : _recipeCurrencyElementView) {
        section->Construct(assetProvider, purchaseService);
        section->OnBuyCurrency.Add(this, &ShopMediator::PurchaseRecipe);
    }
}

void ShopMediator::Show() {
    TabMediator::Show();
    // Balances may have changed while another tab was open, so the buy buttons are judged again at
    // each showing.
    UpdatePlanks();
}

CurrencyElementPlankView* ShopMediator::GetRecipePlank(CurrencyType currencyType) const {
    for (const auto& section : _recipeCurrencyElementView) {
        // Sections are asked in list order and the first match ends the search.
        if (auto* plank = section->GetRecipePlank(currencyType)) return plank;
    }
    return nullptr;
}

void ShopMediator::LockedScroll() {
    _scrollRect->SetOffset(0);
    _scrollRect->SetEnabled(false);
}

void ShopMediator::UnlockedScroll() {
    _scrollRect->SetEnabled(true);
}

void ShopMediator::PurchaseLootBox(CurrencyAmount<int> price, LootBoxType type) {
    _purchaseService->PurchaseLootBox(price, type);
    _lootBoxShopView->UpdatePlanks();
}

void ShopMediator::PurchaseRecipe(CurrencyAmount<float> recipes, CurrencyAmount<float> price) {
    _purchaseService->PurchaseCurrency(recipes, price);
    // A recipe purchase can change both what is owned and what can be paid, so both kinds of
    // section are refreshed.
    UpdatePlanks();
}

void ShopMediator::UpdatePlanks() {
    _lootBoxShopView->UpdatePlanks();
    for (const auto& section : _recipeCurrencyElementView) section->UpdatePlanks();
}

}  // namespace game
