/*
 * Stores where and when the first touch began, moved and ended, and raises OnTouchedEnd at its
 * end. InputLock messages, received between Init and Destroy, suspend this.
 */
#include "game/services/input/touch_input_service.hpp"

#include "engine/core/clock.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/platform/input.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {

void TouchInputService::Init(const engine::SystemList& systems) {
    _messenger = systems.Get<Messenger>();
    _messenger->Sub<InputLock>(this, &TouchInputService::LockInput);
    _isLockedInput = false;
}

void TouchInputService::Destroy() {
    if (_messenger) _messenger->Unsub<InputLock>(this, &TouchInputService::LockInput);
    // A battle may end in the middle of a cast, and the menu needs its swipes.
    _isLockedInput = false;
}

void TouchInputService::OnCreate() {
    // Equal times make the duration zero until a touch is recorded.
    _touchStartTimeValue = _touchEndTimeValue = Use<engine::Clock>().Time();
}

void TouchInputService::Update() {
    const auto& input = Use<engine::Input>();
    // A touch that ends while locked leaves the stored values as they were and raises no
    // OnTouchedEnd.
    if (_isLockedInput || !input.FirstTouch()) return;

    using enum engine::TouchPhase;
    const engine::Vec3 position(input.PointerPosition(), 0);
    switch (input.FirstTouch()->Phase) {
        case Began:
            _touchPhase = Began;
            _touchDownValue = position;
            _touchStartTimeValue = Use<engine::Clock>().Time();
            break;
        case Moved:
        case Stationary:
            _touchPhase = Moved;
            _touchMoveValue = position;
            break;
        case Ended:
            _touchPhase = Ended;
            _touchUpValue = position;
            _touchEndTimeValue = Use<engine::Clock>().Time();
            // Raised last, since SwipeInputService reads the release point and time in its
            // handler.
            OnTouchedEnd();
            break;
        // A cancelled touch stores nothing and raises nothing, so it cannot become a swipe.
        case Canceled: break;
    }
}

// The flag is set before the listeners are told, so they run with the new state in force.
void TouchInputService::LockInput(const InputLock& message) {
    _isLockedInput = message.Locked;
    OnLockedInput(message.Locked);
}

}  // namespace game
