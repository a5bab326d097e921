/*
 * Builds the shop's offers and keeps their buy buttons in step with the player's balance. A
 * section instantiates one plank per offer, initialises it, subscribes to its buy event and raises
 * the same event itself, so its owner need not know the planks. No purchase is made here: the
 * planks read the purchase service, and UpdatePlanks has to be called again after a balance or an
 * ownership changes.
 */
#include "game/windows/shop/shop_views.hpp"

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/helper.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {
namespace {

constexpr float UnavailableAlpha = 0.5f;
constexpr char Purchased[] = "Purchased";

// The amount arrives already formatted, so whole chest prices and fractional recipe prices share
// this function. A price of 50 in Soft becomes <sprite="Coin", index=0> 50, a rich text tag that
// draws the icon in front of the number.
std::string PriceText(CurrencyType currency, std::string_view amount) {
    const char* icon = currency == CurrencyType::Soft ? "Coin" : currency == CurrencyType::Hard ? "Gem" : "";
    return fmt::format(R"(<sprite="{}", index=0> {})", icon, amount);
}

// Changes the button and its label together, so that a button that cannot be pressed also looks
// dimmed.
void SetAvailable(SimpleButton& button, engine::Text& label, bool isAvailable) {
    button.SetInteractable(isAvailable);
    label.SetAlpha(isAvailable ? 1 : UnavailableAlpha);
}

}  // namespace

void LootBoxShopPlankView::Init(const LootBoxDTO& lootBoxDto, const PurchaseService& purchaseService) {
    _lootBoxDto = lootBoxDto;
    _purchaseService = purchaseService;
    // The price and type are read from the stored offer at the time of the click, not captured
    // when subscribing.
    _buyButton->OnClick.Add(this, [this] {
        OnBuyLootBox({_lootBoxDto.PriceType, _lootBoxDto.PriceValue}, _lootBoxDto.LootBoxType);
    });
}

void LootBoxShopPlankView::UpdateBuyState() {
    const float balance = _purchaseService->GetResourceCount(_lootBoxDto.PriceType);
    // A balance equal to the price is enough: 100 buys a chest for 100, while 99 leaves the button
    // disabled.
    SetAvailable(*_buyButton, *_buyButtonText, balance >= float(_lootBoxDto.PriceValue));
    _lootBoxName->SetText(engine::EnumName(_lootBoxDto.LootBoxType));
    _buyButtonText->SetText(PriceText(_lootBoxDto.PriceType, std::to_string(_lootBoxDto.PriceValue)));
    // EPIC takes entry 1 and every other type entry 0, so the order of the icon list matters.
    _lootBoxIcon->SetSprite(_lootBoxIcons.at(_lootBoxDto.LootBoxType == LootBoxType::EPIC ? 1 : 0));
}

void LootBoxShopView::Construct(const AssetProvider& assetProvider, const PurchaseService& purchaseService) {
    for (const LootBoxDTO& chest : purchaseService.ShopLootBoxList()) {
        const auto source = assetProvider.GetLootBoxShopPlankView(chest.LootBoxType);
        auto& plank = Use<engine::Scenes>().Instantiate(source, *_lootBoxPlankParent);
        plank.GetObject().SetName(engine::EnumName(chest.LootBoxType));
        // Init has to precede UpdatePlanks below, because UpdateBuyState reads the offer and
        // follows the service reference that Init stores.
        plank.Init(chest, purchaseService);
        plank.OnBuyLootBox.Add(this, [this](auto price, auto type) { OnBuyLootBox(price, type); });
        _lootBoxPlankViews.emplace_back(plank);
    }
    UpdatePlanks();
}

void LootBoxShopView::UpdatePlanks() {
    for (const auto& plank : _lootBoxPlankViews) plank->UpdateBuyState();
}

// Sets what stays the same for the offer's lifetime: name, icons, count, price and background.
// What depends on the player is left to UpdateBuyState, which must be called afterwards to choose
// the visible canvas.
void CurrencyElementPlankView::Init(const CurrencyShopDTO& offer, const PurchaseService& purchaseService,
                                    engine::Sprite spellSprite) {
    _currencyShopDto = offer;
    _purchaseService = purchaseService;
    _buyButton->OnClick.Add(this, [this] {
        OnBuyCurrency({_currencyShopDto.CurrencyType, _currencyShopDto.Count},
                      {_currencyShopDto.PriceType, _currencyShopDto.Price});
    });

    const CurrencyType sold = offer.CurrencyType;
    for (const auto& name : _nameTexts) name->SetText(purchaseService.GetSpellNameForCurrency(sold));
    for (const auto& icon : _icons) icon->SetSprite(spellSprite);
    _countText->SetText(Helper::FloatText(offer.Count));
    _buyButtonText->SetText(PriceText(offer.PriceType, Helper::FloatText(offer.Price)));
    // Anything that is neither coins nor gems counts as a recipe and takes entry 0; Soft takes 1
    // and Hard takes 2.
    _bgIcon->SetSprite(_currencySprites.at(sold == CurrencyType::Soft ? 1 : sold == CurrencyType::Hard ? 2 : 0));
}

// Picks one of three states. A Fake offer shows its unlock text, an owned spell shows as
// purchased, and the rest show the buy button, enabled if the balance covers the price.
void CurrencyElementPlankView::UpdateBuyState() {
    const CurrencyShopDTO& offer = _currencyShopDto;
    // Both canvases start hidden and one is shown at the end, so a plank that changes state does
    // not keep its former canvas.
    CanvasGroupExtension::Hide(*_buyCanvas);
    CanvasGroupExtension::Hide(*_purchaseCanvas);

    if (offer.AvailableType == AvailableType::Fake) {
        _purchaseButtonText->SetText(offer.UnlockFromLevelText);
        _buyButton->SetInteractable(false);
        CanvasGroupExtension::Show(*_purchaseCanvas);
        // Leaves before ownership and balance are looked at, so a locked offer stays disabled
        // however rich the player is.
        return;
    }

    const bool isOwned = _purchaseService->CheckFromPurchasedSpell(offer.CurrencyType);
    const bool canPay = _purchaseService->GetResourceCount(offer.PriceType) >= offer.Price;
    // Ownership outweighs the balance: a spell already bought cannot be bought again, even with
    // enough to pay for it.
    SetAvailable(*_buyButton, *_buyButtonText, canPay && !isOwned);
    if (isOwned) {
        _buyButtonText->SetText(Purchased);
        _purchaseButtonText->SetText(Purchased);
    }
    CanvasGroupExtension::Show(isOwned ? *_purchaseCanvas : *_buyCanvas);
}

void CurrencyElementView::Construct(const AssetProvider& assetProvider, const PurchaseService& purchaseService) {
    _rareName->SetText(engine::EnumName(_includeRarity));
    _rareName->SetColor(assetProvider.GetRarityColor(_includeRarity));

    const auto& source = assetProvider.GetCurrencyElementPlankView();
    for (const CurrencyShopDTO& offer : purchaseService.ShopCurrencyElementsList()) {
        // Every section walks the whole offer list and keeps its own rarity, so an offer whose
        // rarity has no section does not appear in the shop.
        if (offer.Rare != _includeRarity) continue;
        auto& plank = Use<engine::Scenes>().Instantiate(source, *_currencyPlankParent);
        plank.GetObject().SetName(engine::EnumName(offer.CurrencyType));
        plank.Init(offer, purchaseService, assetProvider.GetSpellSprite(offer.CurrencyType));
        plank.OnBuyCurrency.Add(this, [this](auto bought, auto price) { OnBuyCurrency(bought, price); });
        _currencyPlankViews.emplace_back(plank);
    }
    // The fresh planks have no buy state yet, so they get one before the first showing.
    UpdatePlanks();
}

void CurrencyElementView::UpdatePlanks() {
    for (const auto& plank : _currencyPlankViews) plank->UpdateBuyState();
}

CurrencyElementPlankView* CurrencyElementView::GetRecipePlank(CurrencyType currencyType) const {
    for (const auto& plank : _currencyPlankViews) {
        // Compares the currency being sold, not the one it is paid with. The pointer refers to the
        // section's own plank, so the caller must not delete it.
        if (plank->CurrencyShopDto().CurrencyType == currencyType) return plank.Get();
    }
    return nullptr;
}

}  // namespace game
