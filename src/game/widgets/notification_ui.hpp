#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/enums.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// A menu window that can ask for its tab's badge.
class INotificationUser {
public:
    // The tab, and whether its badge should show.
    engine::Event<WindowType, bool> OnUpdateNotification;

protected:
    ~INotificationUser() = default;
};

// The badge that marks something new. It pulses for as long as it is shown.
class NotificationUi : public engine::Component {
public:
    void Show();
    void Hide();
    bool IsActivateNotification() const { return _isActivateNotification; }

    void SetIcon(engine::Sprite sprite);
    // Does nothing on a badge without a text.
    void SetText(const std::string& text);

private:
    void StopPulse();

    engine::Ref<engine::Object> _transformToBounce;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _notificationText;
    // The scale at the pulse's peak, and the time it takes to get there.
    float _endValue = 1.35f;
    float _durationBounce = 0.5f;

    engine::Tween _bounceTween;
    bool _isActivateNotification = false;

    ENGINE_FIELDS(NotificationUi, engine::Component, _transformToBounce, _canvasGroup, _image, _notificationText,
                  _endValue, _durationBounce);
};

}  // namespace game
