#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/enums.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class NotificationUi;

// One tab of the menu. It is larger while it is selected.
class ShrinkButton : public engine::Component {
public:
    // Not raised by the selected tab.
    engine::Event<game::WindowType, ShrinkButton&> OnClick;

    engine::Button& Button() const { return *_button; }
    game::WindowType WindowType() const { return _windowType; }

    // `immediate` hides the name at once; the tab itself always takes its time.
    void Shrink(bool immediate);
    void Expand(bool immediate);
    void SetInteractable(bool isInteractable);
    void ShowNotification(bool show);

private:
    void OnCreate() override;
    engine::Tween Resize(float factor, float duration);
    void Dress(engine::Sprite icon, float nameAlpha, float fadeTime);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonIcon;
    engine::Ref<engine::Object> _rectTransform;
    engine::Ref<NotificationUi> _notificationUi;
    // Shown while the tab is selected, in place of the button's own image.
    engine::Ref<engine::Object> _clickedView;
    engine::Ref<engine::Text> _name;
    game::WindowType _windowType{};
    engine::Sprite _expandSprite;
    engine::Sprite _shrinkSprite;
    // The time of a resize.
    float _timer = 0;
    float _expandMultiplier = 1;
    bool _hideTextWhenShrink = false;

    bool _isSelected = false;
    std::optional<engine::Vec2> _originalSize;
    engine::Tween _sizeTweener;

    ENGINE_FIELDS(ShrinkButton, engine::Component, _button, _buttonIcon, _rectTransform, _notificationUi, _clickedView,
                  _name, _windowType, _expandSprite, _shrinkSprite, _timer, _expandMultiplier, _hideTextWhenShrink);
};

// The row of tabs along the bottom of the menu. It starts on the level tab.
class MenuTabsMediator : public Mediator {
public:
    engine::Event<WindowType> OnClickShrinkButton;

    // It takes no services.
    void Construct() {}
    // Shows or hides a tab's badge. The bar must have that tab.
    void UpdateNotificationShrinkButton(WindowType windowType, bool show);

    // For the tutorial. The first returns the tab, or null when the bar has none of that type.
    ShrinkButton* UnLockedButton(WindowType windowType);
    void UnLockedAllButtons();
    void LockedAllButtons();

private:
    void OnCreate() override;
    void Select(WindowType windowType, ShrinkButton& tab);
    ShrinkButton* FindTab(WindowType windowType) const;
    ShrinkButton& Tab(WindowType windowType) const;

    std::vector<engine::Ref<ShrinkButton>> _shrinkButtons;

    ENGINE_FIELDS(MenuTabsMediator, Mediator, _shrinkButtons);
};

}  // namespace game
