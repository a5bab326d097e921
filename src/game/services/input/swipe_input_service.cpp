/*
 * Waits for the end of a touch, measures it from the points and times that the touch service has
 * stored, and raises OnSwipe.
 */
#include "game/services/input/swipe_input_service.hpp"

#include "game/services/input/touch_input_service.hpp"

namespace game {

void SwipeInputService::Initialize(TouchInputService& touchInputService) {
    _touchInputService = touchInputService;
    touchInputService.OnTouchedEnd.Add(this, &SwipeInputService::DetectSwipe);
}

void SwipeInputService::DetectSwipe() {
    const TouchInputService& touch = *_touchInputService;
    // Points from the release back to the press: a finger going from x 500 to x 300 gives +200,
    // hence Right. Equal distances count as horizontal.
    const engine::Vec2 back = touch.TouchDownValue() - touch.TouchUpValue();
    const engine::Vec2 distance = glm::abs(back);
    const bool isLong = distance.x > MinSwipeDist || distance.y > MinSwipeDist;
    const bool isFast = touch.TouchEndTimeValue() - touch.TouchStartTimeValue() < MaxSwipeTime;
    if (!isLong || !isFast) return;

    if (distance.y > distance.x) {
        OnSwipe(back.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    } else {
        OnSwipe(back.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    }
}

}  // namespace game
