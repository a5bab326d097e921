#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"

namespace engine {

// A control that reports clicks.
class Button : public Control {
public:
    Event<> OnClick;

    // The image that stands for the button: the one its template names, or else that of its own object.
    Image& TargetImage() const { return _image ? *_image : GetObject().GetComponent<Image>(); }

private:
    void OnPress() override;
    void OnTap() override;
    void OnInteractableChanged() override;
    Color DisabledTint() const override { return _disabledSprite ? White : Control::DisabledTint(); }

    Ref<Image> _image;
    Sprite _disabledSprite;
    // Whether the click comes when the finger lands, and not when it is lifted.
    bool _clickOnPress = false;

    ENGINE_FIELDS(Button, Control, _image, _disabledSprite, _clickOnPress);
};

}  // namespace engine
