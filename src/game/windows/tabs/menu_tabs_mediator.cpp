/*
 * Keeps one tab of the menu bar enlarged and reports which window it stands for. A click passes
 * from a tab's button through its OnClick to Select, which shrinks the whole row, expands the
 * chosen tab and raises OnClickShrinkButton. Each tab keeps its own selected flag, so another
 * click on it goes no further. Lookups by type go through FindTab, which may give null, or Tab,
 * which throws.
 */
#include "game/windows/tabs/menu_tabs_mediator.hpp"

#include <stdexcept>

#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/widgets/notification_ui.hpp"

namespace game {
namespace {

constexpr float NameFadeInTime = 0.35f;
constexpr float NameFadeOutTime = 0.1f;

}  // namespace

void ShrinkButton::OnCreate() {
    _button->OnClick.Add(this, [this] {
        if (!_isSelected) OnClick(_windowType, *this);
    });
}

void ShrinkButton::Shrink(bool immediate) {
    _isSelected = false;
    // A finished Expand left the image at alpha 0, so it is shown again before the tab gets
    // smaller.
    _button->TargetImage().SetAlpha(1);
    _clickedView->SetActive(false);
    Resize(1, _timer);
    Dress(_shrinkSprite, 0, immediate ? 0 : NameFadeOutTime);
}

void ShrinkButton::Expand(bool immediate) {
    _isSelected = true;
    // A tab whose button is not interactable expands without its clicked view.
    _clickedView->SetActive(_button->Interactable());
    Resize(_expandMultiplier, immediate ? 0 : _timer).OnComplete([this] { _button->TargetImage().SetAlpha(0); });
    Dress(_expandSprite, 1, immediate ? 0 : NameFadeInTime);
}

void ShrinkButton::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

void ShrinkButton::ShowNotification(bool show) {
    show ? _notificationUi->Show() : _notificationUi->Hide();
}

engine::Tween ShrinkButton::Resize(float factor, float duration) {
    // Taken once, before the first tween. Read again later, it could be an already enlarged size,
    // and the factors would pile up: 1.2 twice would give 1.44.
    if (!_originalSize) _originalSize = _rectTransform->Size();
    _sizeTweener.Kill();
    _sizeTweener = Use<engine::Tweens>().Resize(*_rectTransform, *_originalSize * factor, duration);
    return _sizeTweener;
}

void ShrinkButton::Dress(engine::Sprite icon, float nameAlpha, float fadeTime) {
    if (_buttonIcon) _buttonIcon->SetSprite(icon);
    if (!_hideTextWhenShrink) return;
    auto& tweens = Use<engine::Tweens>();
    // Ends a fade left over from a quick change of tabs, so that two fades do not pull at one
    // name.
    tweens.Kill(*_name);
    tweens.Fade(*_name, nameAlpha, fadeTime);
}

void MenuTabsMediator::OnCreate() {
    Select(WindowType::SelectLevel, Tab(WindowType::SelectLevel));
    for (const auto& tab : _shrinkButtons) tab->OnClick.Add(this, &MenuTabsMediator::Select);
}

void MenuTabsMediator::UpdateNotificationShrinkButton(WindowType windowType, bool show) {
    Tab(windowType).ShowNotification(show);
}

ShrinkButton* MenuTabsMediator::UnLockedButton(WindowType windowType) {
    ShrinkButton* tab = FindTab(windowType);
    if (tab) tab->SetInteractable(true);
    return tab;
}

void MenuTabsMediator::UnLockedAllButtons() {
    for (const auto& tab : _shrinkButtons) tab->SetInteractable(true);
}

void MenuTabsMediator::LockedAllButtons() {
    for (const auto& tab : _shrinkButtons) tab->SetInteractable(false);
}

void MenuTabsMediator::Select(WindowType windowType, ShrinkButton& tab) {
    // The chosen tab is shrunk too; its Expand then replaces that tween at once.
    for (const auto& other : _shrinkButtons) other->Shrink(false);
    tab.Expand(false);
    OnClickShrinkButton(windowType);
}

ShrinkButton* MenuTabsMediator::FindTab(WindowType windowType) const {
    const auto found = std::ranges::find(_shrinkButtons, windowType, &ShrinkButton::WindowType);
    return found == _shrinkButtons.end() ? nullptr : found->Get();
}

ShrinkButton& MenuTabsMediator::Tab(WindowType windowType) const {
    ShrinkButton* tab = FindTab(windowType);
    if (!tab) throw std::out_of_range("The tab bar has no tab " + engine::EnumName(windowType));
    return *tab;
}

}  // namespace game
