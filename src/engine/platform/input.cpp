/*
 * Turns the host's events into one frame's worth of input. BeginFrame ages what the last frame
 * left, queues the new events and hands them in order to the Take for their type until one answers
 * false. That event and all behind it stay queued, so their order holds across frames. A finger is
 * in one of two lists, and Withhold moves it from the first to the second.
 */
#include "engine/platform/input.hpp"

#include <algorithm>

#include "engine/platform/screen.hpp"

namespace engine {
namespace {

bool IsLifted(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

}  // namespace

void Input::BeginFrame(std::vector<InputEvent> events) {
    // A lifted touch stays for the one frame in which it lifted; fingers still down are stationary
    // until an event says otherwise.
    for (std::vector<Touch>* touches : {&_touches, &_withheld}) {
        std::erase_if(*touches, IsLifted);
        for (Touch& touch : *touches) touch.Phase = TouchPhase::Stationary;
    }
    if (_firstTouch && IsLifted(*_firstTouch)) _firstTouch.reset();
    if (_firstTouch) _firstTouch->Phase = TouchPhase::Stationary;
    _keys.clear();
    _text.clear();
    _wheel = 0;

    std::ranges::move(events, std::back_inserter(_waiting));
    while (!_waiting.empty() && std::visit([this](const auto& event) { return Take(event); }, _waiting.front())) {
        _waiting.pop_front();
    }
}

bool Input::Take(const TouchEvent& event) {
    const Touch touch{event.Finger, event.Phase, _screen.ToUnits(event.Pixels)};
    const bool begins = touch.Phase == TouchPhase::Began;
    std::vector<Touch>& touches = std::ranges::count(_withheld, touch.Finger, &Touch::Finger) ? _withheld : _touches;
    const auto known = std::ranges::find(touches, touch.Finger, &Touch::Finger);
    const bool isKnown = known != touches.end();

    // Moves merge, but Began and a lift each keep their frame. Began, Moved and Ended in one batch
    // take two frames: the first shows Began, the second just Ended.
    if (isKnown && (known->Phase == TouchPhase::Began || IsLifted(*known))) return false;
    // A frame later this finger can be the first touch itself.
    if (begins && _firstTouch && IsLifted(*_firstTouch)) return false;

    _lastPosition = touch.Position;
    // A second Began of a known finger is dropped, and so is any other phase of an unknown one,
    // save for the position noted above.
    if (begins == isKnown) return true;
    if (isKnown) touches.erase(known);
    touches.push_back(touch);
    if (_firstTouch ? _firstTouch->Finger == touch.Finger : begins) _firstTouch = touch;
    return true;
}

bool Input::Take(const KeyEvent& event) {
    // Text and keys are read apart, so those of one frame have no order.
    if (WasPressed(event.Pressed) || !_text.empty()) return false;
    _keys.push_back(event.Pressed);
    return true;
}

bool Input::Take(const TextEvent& event) {
    _text += event.Text;
    return true;
}

bool Input::Take(const WheelEvent& event) {
    _wheel += event.Notches;
    return true;
}

void Input::DispatchTouches(const std::function<void(const Touch&)>& handle) {
    // Clears the position even when a handler throws, so that PointerPosition goes by the first
    // touch again.
    struct Restore {
        std::optional<Vec2>& Position;
        ~Restore() { Position.reset(); }
    } restore{_dispatchedPosition};

    for (const Touch& touch : _touches) {
        _dispatchedPosition = touch.Position;
        handle(touch);
    }
}

void Input::Withhold(FingerId finger) {
    const auto touch = std::ranges::find(_touches, finger, &Touch::Finger);
    if (touch == _touches.end()) return;
    _withheld.push_back(*touch);
    _touches.erase(touch);
    if (_firstTouch && _firstTouch->Finger == finger) _firstTouch.reset();
}

Vec2 Input::PointerPosition() const {
    return _dispatchedPosition.value_or(_firstTouch ? _firstTouch->Position : _lastPosition);
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

}  // namespace engine
