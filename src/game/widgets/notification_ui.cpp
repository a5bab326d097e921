/*
 * Shows and hides a badge by way of its canvas group, and runs an endless back-and-forth scale
 * tween while it is up. Show and Hide both go through StopPulse, so one pulse at most is running.
 */
#include "game/widgets/notification_ui.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/toolkit/canvas_group_extension.hpp"

namespace game {

void NotificationUi::Show() {
    CanvasGroupExtension::Show(*_canvasGroup);
    // Showing a badge twice must start again from scale 1; otherwise the new pulse would swing
    // between a half-grown size and the peak.
    StopPulse();
    _bounceTween = Use<engine::Tweens>()
                       .Scale(*_transformToBounce, _endValue, _durationBounce)
                       .SetLoops(engine::Forever, engine::LoopType::Yoyo);
    _isActivateNotification = true;
}

void NotificationUi::Hide() {
    StopPulse();
    CanvasGroupExtension::Hide(*_canvasGroup);
    _isActivateNotification = false;
}

void NotificationUi::SetIcon(engine::Sprite sprite) {
    _image->SetSprite(sprite);
}

void NotificationUi::SetText(const std::string& text) {
    if (_notificationText) _notificationText->SetText(text);
}

void NotificationUi::StopPulse() {
    _bounceTween.Kill();
    _transformToBounce->SetLocalScale(engine::Vec3(1));
}

}  // namespace game
