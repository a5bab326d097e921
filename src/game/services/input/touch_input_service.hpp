#pragma once

#include "engine/core/event.hpp"
#include "engine/platform/input_event.hpp"
#include "engine/scene/component.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class SystemList;
}

namespace game {

class Messenger;
struct InputLock;

// Follows the first touch of the screen, and carries the battle's input lock. While the lock is on,
// touches are not read at all.
class TouchInputService : public engine::Component, public IService {
public:
    engine::Event<> OnTouchedEnd;
    // Raised for every InputLock message, whether or not it changes anything.
    engine::Event<bool> OnLockedInput;

    bool IsLockedInput() const { return _isLockedInput; }
    // A finger at rest counts as Moved.
    engine::TouchPhase TouchPhase() const { return _touchPhase; }
    engine::Vec3 TouchDownValue() const { return _touchDownValue; }
    engine::Vec3 TouchMoveValue() const { return _touchMoveValue; }
    engine::Vec3 TouchUpValue() const { return _touchUpValue; }
    // In game time.
    double TouchStartTimeValue() const { return _touchStartTimeValue; }
    double TouchEndTimeValue() const { return _touchEndTimeValue; }

    // The battle's init and destroy hooks: InputLock is obeyed between the two. Both release the lock silently.
    void Init(const engine::SystemList& systems);
    void Destroy();

private:
    void OnCreate() override;
    void Update() override;
    void LockInput(const InputLock& message);

    engine::Ref<Messenger> _messenger;
    engine::TouchPhase _touchPhase = engine::TouchPhase::Began;
    engine::Vec3 _touchDownValue{0};
    engine::Vec3 _touchMoveValue{0};
    engine::Vec3 _touchUpValue{0};
    double _touchStartTimeValue = 0;
    double _touchEndTimeValue = 0;
    bool _isLockedInput = false;

    ENGINE_FIELDS(TouchInputService, engine::Component);
};

}  // namespace game
