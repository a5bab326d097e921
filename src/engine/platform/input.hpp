#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/input_event.hpp"

namespace engine {

class Screen;

struct Touch {
    FingerId Finger;
    TouchPhase Phase;
    // In screen units.
    Vec2 Position;
};

// This frame's touches, keys and text; the mouse is one more finger. A finger does one thing a
// frame: what else it did waits for the next, so that even the quickest tap is seen to begin and
// then to end.
class Input {
public:
    explicit Input(const Screen& screen) : _screen(screen) {}

    void BeginFrame(std::vector<InputEvent> events);

    // The finger that came down while no other was followed, from its Began to its Ended.
    const std::optional<Touch>& FirstTouch() const { return _firstTouch; }
    // Every finger that is down or lifted in this frame; those that changed come last, in the order it happened.
    const std::vector<Touch>& Touches() const { return _touches; }
    // Visits Touches() with the pointer position on each in turn.
    void DispatchTouches(const std::function<void(const Touch&)>& handle);
    // On the first touch; without one, wherever a finger or the mouse was last.
    Vec2 PointerPosition() const;

    // For what lies over the game. From now until it lifts, the finger is among the withheld touches alone.
    void Withhold(FingerId finger);
    const std::vector<Touch>& WithheldTouches() const { return _withheld; }
    // The same for this frame's turn of the wheel.
    float WithholdWheel() { return std::exchange(_wheel, 0); }

    // Whether the key went down in this frame. Held editing keys repeat.
    bool WasPressed(Key key) const;
    // Typed in this frame, as UTF-8.
    const std::string& TypedText() const { return _text; }
    // Notches turned in this frame, positive away from the user.
    float Wheel() const { return _wheel; }

private:
    // Each answers false when the event has to wait for the next frame.
    bool Take(const TouchEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const WheelEvent& event);

    const Screen& _screen;
    std::deque<InputEvent> _waiting;
    std::vector<Touch> _touches;
    std::vector<Touch> _withheld;
    std::optional<Touch> _firstTouch;
    std::optional<Vec2> _dispatchedPosition;
    Vec2 _lastPosition{0};
    std::vector<Key> _keys;
    std::string _text;
    float _wheel = 0;
};

}  // namespace engine
