/*
 * Clicks on the press or on the tap, depending on a flag, and swaps in a sprite while disabled.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::OnPress() {
    if (_clickOnPress) OnClick();
}

void Button::OnTap() {
    if (!_clickOnPress) OnClick();
}

void Button::OnInteractableChanged() {
    if (_disabledSprite) TargetImage().SetOverrideSprite(Interactable() ? Sprite() : _disabledSprite);
}

}  // namespace engine
