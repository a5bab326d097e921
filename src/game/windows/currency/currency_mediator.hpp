#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/enums.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyService;
class FlyItemService;

// A currency that has a counter.
struct CurrencyData {
    CurrencyType Type{};
    engine::Sprite ResourceIcon;
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (Type, ResourceIcon))

// One counter: an icon that bounces at every change, and an amount.
class CurrencyView : public engine::Component {
public:
    // `autoHide` switches it off while the amount is 0; `shrink` writes 12345 as 12K.
    void Init(const CurrencyData& resourceData, bool autoHide, bool shrink, CurrencyService& currencyService);
    CurrencyType Type() const { return _resourceData.Type; }
    engine::Image& ResourceIcon() const { return *_resourceIcon; }
    // The icon's object.
    engine::Object& Transform() const;

    void Show();
    // A hidden counter still appears for a moment at each gain.
    void Hide();
    void SetCanvasShow(bool force);

    // Adds to the amount. While icons are flying here, the text waits for them.
    void UpdateResourceUiView(int value);
    void SubtractResource(int value);
    void SetResourceCount(int value);
    void SetFly(bool isFly) { _isFly = isFly; }
    // Bounces the icon and writes the amount.
    void UpdateView();

private:
    void Bounce();
    void RefreshText();

    engine::Ref<engine::Image> _resourceIcon;
    engine::Ref<engine::CanvasGroup> _elementCanvas;
    engine::Ref<engine::Text> _resourceCountText;

    CurrencyData _resourceData;
    bool _shrink = false;
    bool _autoHide = false;
    bool _isShowForUpdate = false;
    bool _isFly = false;
    int _currentResourceCount = 0;
    engine::Tween _bounce;

    ENGINE_FIELDS(CurrencyView, engine::Component, _resourceIcon, _elementCanvas, _resourceCountText);
};

// The currency bar. It follows the wallet, and flies a gain's icons into their counter.
class CurrencyMediator : public Mediator {
public:
    void Construct(CurrencyService& currencyService, FlyItemService& flyItemService);
    // Ends the window.
    void Dispose();
    void Show() override;
    void Hide() override;

    // Hides the coins and the gems, and shows them again.
    void EnterBattle();
    void ExitBattle();

private:
    void Gain(CurrencyType type, int value, engine::Vec3 screenPosition, bool fly, bool flyLeft);
    void Set(CurrencyType type, int value);
    void Spend(CurrencyType type, int value);
    // Null for a currency that has no counter.
    CurrencyView* FindCounter(CurrencyType type) const;

    engine::Ref<engine::Object> _currencyViewElementParent;
    std::vector<CurrencyData> _showResourceData;
    engine::Template<CurrencyView> _currencyViewElementPrefab;
    bool _shrink = false;
    bool _autoHide = false;
    // Flies icons also for the gains that do not ask for it.
    bool _resourceFly = false;
    float _showDuration = 0.25f;
    float _flyDuration = 0.6f;

    engine::Ref<FlyItemService> _flyItemService;
    std::vector<engine::Ref<CurrencyView>> _currencyViewElements;

    ENGINE_FIELDS(CurrencyMediator, Mediator, _currencyViewElementParent, _showResourceData, _currencyViewElementPrefab,
                  _shrink, _autoHide, _resourceFly, _showDuration, _flyDuration);
};

}  // namespace game
