/*
 * Keeps a bar of counters in step with the wallet. CurrencyMediator builds one CurrencyView for
 * each configured currency, listens to the currency service and passes each gain, spending or new
 * total to the matching counter. A counter holds its own running amount, which can be ahead of its
 * text while icons fly towards it. Two flags steer it: _isFly delays the text, and
 * _isShowForUpdate marks a hidden counter that appears just for a gain.
 */
#include "game/windows/currency/currency_mediator.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/fly_item_service.hpp"

namespace game {
namespace {

constexpr CurrencyType HiddenInBattle[] = {CurrencyType::Soft, CurrencyType::Hard};
constexpr float BounceScale = 1.35f;
constexpr float BounceUpTime = 0.25f;
constexpr float BounceDownTime = 0.3f;
constexpr float LingerTime = 0.25f;

}  // namespace

void CurrencyView::Init(const CurrencyData& resourceData, bool autoHide, bool shrink,
                        CurrencyService& currencyService) {
    _resourceData = resourceData;
    _autoHide = autoHide;
    _shrink = shrink;
    _resourceIcon->SetSprite(resourceData.ResourceIcon);
    SetResourceCount(currencyService.GetResourceCount(Type()));
}

engine::Object& CurrencyView::Transform() const {
    return _resourceIcon->GetObject();
}

void CurrencyView::Show() {
    CanvasGroupExtension::Show(*_elementCanvas);
    _isShowForUpdate = false;
}

void CurrencyView::Hide() {
    CanvasGroupExtension::Hide(*_elementCanvas);
    // From now on a gain makes the counter visible, and the end of the bounce hides it again.
    _isShowForUpdate = true;
}

void CurrencyView::SetCanvasShow(bool force) {
    // With _autoHide, an amount of 0 switches the object off unless forced; without it, the object
    // stays on at any amount.
    GetObject().SetActive(!_autoHide || force || _currentResourceCount > 0);
}

void CurrencyView::UpdateResourceUiView(int value) {
    // The amount grows at once even while icons fly, so their arrival has nothing to add and
    // merely calls UpdateView.
    _currentResourceCount += value;
    CanvasGroupExtension::Show(*_elementCanvas);
    if (!_isFly) UpdateView();
}

void CurrencyView::SubtractResource(int value) {
    // The text is written without waiting for flying icons. At 100, with a gain of 50 in the air,
    // spending 20 shows 130 straight away.
    _currentResourceCount -= value;
    UpdateView();
}

void CurrencyView::SetResourceCount(int value) {
    _currentResourceCount = value;
    RefreshText();
}

void CurrencyView::UpdateView() {
    Bounce();
    RefreshText();
}

void CurrencyView::Bounce() {
    auto& tweens = Use<engine::Tweens>();
    // A bounce still running is stopped first, so that two sequences do not pull at the same
    // scale. The new one starts from whatever scale the icon has reached.
    _bounce.Kill();
    _bounce = tweens.Sequence(*this)
                  .Append(tweens.Scale(Transform(), BounceScale, BounceUpTime).SetEase(engine::Ease::OutQuint))
                  .Append(tweens.Scale(Transform(), 1, BounceDownTime));
    _bounce.OnComplete([this] {
        // Checked when the bounce ends, not when it starts: a counter that was shown again
        // meanwhile, or that is waiting for icons, stays visible.
        if (_isShowForUpdate && !_isFly) CanvasGroupExtension::Hide(*_elementCanvas, {.Delay = LingerTime});
    });
}

void CurrencyView::RefreshText() {
    // A negative amount is written as 0, but the stored amount keeps its sign, so later gains
    // first make up the difference.
    const int amount = std::max(_currentResourceCount, 0);
    _resourceCountText->SetText(_shrink ? QelExtensions::ToShortString(amount) : std::to_string(amount));
    // The amount may have reached or left 0, so auto-hide is decided again after each new text.
    SetCanvasShow(false);
}

void CurrencyMediator::Construct(CurrencyService& currencyService, FlyItemService& flyItemService) {
    _flyItemService = flyItemService;

    // Clears whatever is under the parent, so the bar holds just the counters made below.
    QelExtensions::DestroyChildren(*_currencyViewElementParent);
    _currencyViewElements.clear();
    for (const CurrencyData& data : _showResourceData) {
        auto& counter = Use<engine::Scenes>().Instantiate(_currencyViewElementPrefab, *_currencyViewElementParent);
        counter.GetObject().SetName(engine::EnumName(data.Type) + " View Element");
        counter.Init(data, _autoHide, _shrink, currencyService);
        _currencyViewElements.push_back(counter);
    }

    currencyService.OnValueWithPayloadAdded.Add(this, &CurrencyMediator::Gain);
    currencyService.OnValueSet.Add(this, &CurrencyMediator::Set);
    currencyService.OnValueSubtracted.Add(this, &CurrencyMediator::Spend);
}

void CurrencyMediator::Dispose() {
    // The wallet's listeners end with the object, and its end raises OnCleanUp.
    GetObject().DestroyImmediate();
}

void CurrencyMediator::Show() {
    CanvasGroupExtension::Show(CanvasGroup(), {.Duration = _showDuration});
}

void CurrencyMediator::Hide() {
    CanvasGroupExtension::Hide(CanvasGroup(), {.Duration = _showDuration});
}

void CurrencyMediator::EnterBattle() {
    for (const CurrencyType type : HiddenInBattle) {
        if (CurrencyView* counter = FindCounter(type)) counter->Hide();
    }
}

void CurrencyMediator::ExitBattle() {
    for (const CurrencyType type : HiddenInBattle) {
        if (CurrencyView* counter = FindCounter(type)) counter->Show();
    }
}

void CurrencyMediator::Gain(CurrencyType type, int value, engine::Vec3 screenPosition, bool fly, bool /*flyLeft*/) {
    const engine::Ref<CurrencyView> counter = FindCounter(type);
    if (!counter) return;

    // A counter switched off at 0 has to come on now. While icons fly, the text is not refreshed,
    // so nothing else would switch it on before they arrive.
    counter->SetCanvasShow(true);
    // A gain of nothing has no icons to wait for.
    counter->SetFly(fly && value > 0);
    counter->UpdateResourceUiView(value);
    // _resourceFly sends icons even for a gain that did not ask for them; its text has already
    // changed above, and the arrival bounces the icon once more.
    if (!fly && !_resourceFly) return;

    const auto arrive = [counter] {
        if (!counter) return;
        // While this flag is set, the bounce would leave a hidden counter on screen at its end.
        counter->SetFly(false);
        counter->UpdateView();
    };
    _flyItemService->FlyItem({.Sprite = counter->ResourceIcon().GetSprite(),
                              .StartPosition = screenPosition,
                              .EndPosition = counter->Transform().Position(),
                              .FlyDuration = _flyDuration,
                              .Value = float(value),
                              .Action = arrive});
}

void CurrencyMediator::Set(CurrencyType type, int value) {
    if (CurrencyView* counter = FindCounter(type)) counter->SetResourceCount(value);
}

void CurrencyMediator::Spend(CurrencyType type, int value) {
    if (CurrencyView* counter = FindCounter(type)) counter->SubtractResource(value);
}

CurrencyView* CurrencyMediator::FindCounter(CurrencyType type) const {
    const auto found = std::ranges::find(_currencyViewElements, type, &CurrencyView::Type);
    return found == _currencyViewElements.end() ? nullptr : found->Get();
}

}  // namespace game
