#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(TouchPhase, Began, Moved, Stationary, Ended, Canceled)
BOOST_DEFINE_ENUM_CLASS(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space,
                        Return, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End)

// The same from a finger's landing until it lifts.
using FingerId = int64_t;
inline constexpr FingerId MouseFinger = -1;

// A finger that moves without having begun, as a mouse does, only moves the pointer.
struct TouchEvent {
    FingerId Finger;
    TouchPhase Phase;
    // In the window's pixels from the top left.
    Vec2 Pixels;
};

struct KeyEvent {
    Key Pressed;
};

struct TextEvent {
    std::string Text;
};

struct WheelEvent {
    float Notches;
};

// What a host reports.
using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

}  // namespace engine
