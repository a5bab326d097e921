#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/services/economy/purchase_service.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class SimpleButton;

// With the price and the kind of chest.
using BuyLootBoxEvent = engine::Event<CurrencyAmount<int>, LootBoxType>;
// With what is bought and its price.
using BuyCurrencyEvent = engine::Event<CurrencyAmount<float>, CurrencyAmount<float>>;

// The offer of one kind of chest.
class LootBoxShopPlankView : public engine::Component {
public:
    BuyLootBoxEvent OnBuyLootBox;

    void Init(const LootBoxDTO& lootBoxDto, const PurchaseService& purchaseService);
    void UpdateBuyState();

private:
    engine::Ref<engine::Image> _lootBoxIcon;
    engine::Ref<engine::Text> _lootBoxName;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<SimpleButton> _buyButton;
    // The rare chest, then the epic one.
    std::vector<engine::Sprite> _lootBoxIcons;

    LootBoxDTO _lootBoxDto;
    engine::Ref<const PurchaseService> _purchaseService;

    ENGINE_FIELDS(LootBoxShopPlankView, engine::Component, _lootBoxIcon, _lootBoxName, _buyButtonText, _buyButton,
                  _lootBoxIcons);
};

// The shop's section of chests.
class LootBoxShopView : public engine::Component {
public:
    BuyLootBoxEvent OnBuyLootBox;

    void Construct(const AssetProvider& assetProvider, const PurchaseService& purchaseService);
    void UpdatePlanks();

private:
    engine::Ref<engine::Object> _lootBoxPlankParent;

    std::vector<engine::Ref<LootBoxShopPlankView>> _lootBoxPlankViews;

    ENGINE_FIELDS(LootBoxShopView, engine::Component, _lootBoxPlankParent);
};

// The offer of one spell's recipes: on sale, purchased, or still locked.
class CurrencyElementPlankView : public engine::Component {
public:
    BuyCurrencyEvent OnBuyCurrency;

    void Init(const CurrencyShopDTO& offer, const PurchaseService& purchaseService, engine::Sprite spellSprite);
    void UpdateBuyState();

    const CurrencyShopDTO& CurrencyShopDto() const { return _currencyShopDto; }
    // The card behind the whole offer.
    engine::Image& BGIcon() const { return *_bgMainIcon; }
    SimpleButton& BuyButton() const { return *_buyButton; }

private:
    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::Image> _bgMainIcon;
    engine::Ref<engine::Image> _bgIcon;
    std::vector<engine::Ref<engine::Text>> _nameTexts;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<engine::Text> _purchaseButtonText;
    engine::Ref<SimpleButton> _buyButton;
    // What shows while the offer is on sale, and while it is purchased or locked.
    engine::Ref<engine::CanvasGroup> _buyCanvas;
    engine::Ref<engine::CanvasGroup> _purchaseCanvas;
    // Stands for an offer of recipes, of coins and of gems.
    std::vector<engine::Sprite> _currencySprites;

    CurrencyShopDTO _currencyShopDto;
    engine::Ref<const PurchaseService> _purchaseService;

    ENGINE_FIELDS(CurrencyElementPlankView, engine::Component, _icons, _bgMainIcon, _bgIcon, _nameTexts, _countText,
                  _buyButtonText, _purchaseButtonText, _buyButton, _buyCanvas, _purchaseCanvas, _currencySprites);
};

// The shop's section of the recipes of one rarity.
class CurrencyElementView : public engine::Component {
public:
    BuyCurrencyEvent OnBuyCurrency;

    void Construct(const AssetProvider& assetProvider, const PurchaseService& purchaseService);
    void UpdatePlanks();
    // Null when the section does not sell that currency.
    CurrencyElementPlankView* GetRecipePlank(CurrencyType currencyType) const;

private:
    engine::Ref<engine::Object> _currencyPlankParent;
    engine::Ref<engine::Text> _rareName;
    Rarity _includeRarity{};

    std::vector<engine::Ref<CurrencyElementPlankView>> _currencyPlankViews;

    ENGINE_FIELDS(CurrencyElementView, engine::Component, _currencyPlankParent, _rareName, _includeRarity);
};

}  // namespace game
