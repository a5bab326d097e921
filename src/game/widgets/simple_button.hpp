#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Button;
}

namespace game {

// The game's button: it dips when clicked and reports the click once it is back, dropping clicks in
// between. If it has been hidden or locked by then, the click is dropped too. With force reaction it
// reports every click at once.
class SimpleButton : public engine::Component {
public:
    engine::Event<> OnClick;

    void SetInteractable(bool state);
    engine::Button& Button() const { return *_button; }

protected:
    void OnCreate() override;
    virtual void SendClickEvent();

private:
    engine::Tween PlayPress();

    engine::Ref<engine::Button> _button;
    bool _isForceReaction = false;
    bool _isAnimated = true;
    // The scale at the bottom of the press, and the time down and back.
    float _scaleValue = 0.6f;
    float _scaleDuration = 0.2f;

    engine::Tween _sequence;
    float _cashedScale = 1;

    ENGINE_FIELDS(SimpleButton, engine::Component, _button, _isForceReaction, _isAnimated, _scaleValue, _scaleDuration);
};

}  // namespace game
