#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "game/toolkit/service_locator.hpp"

namespace game {

class TouchInputService;

// Where the view should go, which is the opposite of the finger's movement.
BOOST_DEFINE_ENUM_CLASS(SwipeDirection, Up, Down, Left, Right)

// Turns a touch that was long and fast enough into a swipe.
class SwipeInputService : public engine::Component, public IService {
public:
    static constexpr float MinSwipeDist = 100;
    static constexpr float MaxSwipeTime = 0.25f;

    engine::Event<SwipeDirection> OnSwipe;

    void Initialize(TouchInputService& touchInputService);

private:
    void DetectSwipe();

    engine::Ref<TouchInputService> _touchInputService;

    ENGINE_FIELDS(SwipeInputService, engine::Component);
};

}  // namespace game
