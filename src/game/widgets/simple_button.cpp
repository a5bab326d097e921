/*
 * Passes the engine button's clicks on as OnClick, either at once or after a press animation.
 * OnCreate hooks up the click and notes the resting scale that PlayPress returns to.
 */
#include "game/widgets/simple_button.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace game {
namespace {

// Climbs to the root, since a locked or fully transparent canvas group on any ancestor takes the
// button off offer too.
bool IsOnOffer(const engine::Button& button) {
    for (const engine::Object* object = &button.GetObject(); object; object = object->Parent()) {
        const auto* group = object->FindComponent<engine::CanvasGroup>();
        if (group && (!group->Interactable() || group->Alpha() == 0)) return false;
    }
    return button.IsActive() && button.Interactable();
}

}  // namespace

void SimpleButton::SetInteractable(bool state) {
    _button->SetInteractable(state);
}

void SimpleButton::OnCreate() {
    _cashedScale = GetObject().LocalScale().x;
    _button->OnClick.Add(this, &SimpleButton::SendClickEvent);
}

void SimpleButton::SendClickEvent() {
    if (_isAnimated && !_isForceReaction) {
        if (_sequence.IsActive()) return;
        PlayPress().OnComplete([this] {
            // Checked again because the button may have changed during the animation.
            if (IsOnOffer(*_button)) OnClick();
        });
        return;
    }
    if (_isAnimated) PlayPress();
    OnClick();
}

engine::Tween SimpleButton::PlayPress() {
    auto& tweens = Use<engine::Tweens>();
    // A forced click can cut a press short; returning to the stored scale keeps quick clicks from
    // shrinking the button for good.
    _sequence.Kill();
    _sequence = tweens.Sequence(*this)
                    .Append(tweens.Scale(GetObject(), _scaleValue, _scaleDuration / 2))
                    .Append(tweens.Scale(GetObject(), _cashedScale, _scaleDuration / 2))
                    .Unscaled();
    return _sequence;
}

}  // namespace game
