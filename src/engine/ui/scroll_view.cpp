/*
 * Moves a content object behind a fixed window, by finger, by wheel and by its own momentum, and
 * places a scrollbar's handle. Movement is expressed as an offset from 0 to MaxOffset, and
 * anything beyond those ends is overshoot. Between Grab and Release, Drag moves the content while
 * Update measures its speed. After that, Glide lets it coast at that speed, or springs it back
 * from an overshoot.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/ui/layout.hpp"

namespace engine {
namespace {

// Rates are per second, speeds in units a second.
constexpr float FrictionRate = 2.5f;
constexpr float SpringRate = 16;
constexpr float SpeedTrackingRate = 30;
constexpr float RestingSpeed = 10;
constexpr float FlyingSpeed = 400;
constexpr float RestingDistance = 0.1f;
// The furthest that a finger can pull the content past an end.
constexpr float MaxStretch = 400;

}  // namespace

// Adds up local positions, which stay meaningful while the window around the view is scaled to nothing.
Rect ScrollView::InView(const Object& object) const {
    Vec2 origin(0);
    for (const Object* step = &object; step != &GetObject(); step = step->Parent()) {
        if (!step) throw std::logic_error(object.Path() + " is not within " + GetObject().Path());
        origin += Vec2(step->LocalPosition());
    }
    const Rect rect = object.LocalRect();
    return {origin + rect.Min, origin + rect.Max};
}

float ScrollView::Offset() const {
    const Rect view = GetObject().LocalRect();
    const Rect content = InView(*_content);
    // With y pointing up, a view whose top is at 50 and content whose top is at 80 give an offset
    // of 30.
    return _horizontal ? view.Min.x - content.Min.x : content.Max.y - view.Max.y;
}

float ScrollView::MaxOffset() const {
    // Content smaller than the view gives 0, which also keeps the bounds of the clamp in Overshoot
    // in order.
    return std::max(0.f, (_content->Size() - GetObject().Size())[Axis()]);
}

// With a MaxOffset of 300, an offset of -20 gives -20, 120 gives 0 and 350 gives 50.
float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    _content->SetAnchoredPosition(_content->AnchoredPosition() + (_horizontal ? Vec2(-step, 0) : Vec2(0, step)));
}

void ScrollView::SetOffset(float offset) {
    // Layouts may resize the content, and MaxOffset depends on its size.
    LayOutNow(GetObject());
    _velocity = 0;
    // Setting both keeps the jump out of the measured speed and lets a drag in progress go on from
    // here.
    _pulledOffset = _lastOffset = offset - Overshoot(offset);
    MoveTo(_pulledOffset);
}

void ScrollView::Reveal(const Object& target) {
    LayOutNow(GetObject());
    const Rect view = GetObject().LocalRect();
    const Rect rect = InView(target);
    const float pastStart = _horizontal ? view.Min.x - rect.Min.x : rect.Max.y - view.Max.y;
    const float pastEnd = _horizontal ? rect.Max.x - view.Max.x : view.Min.y - rect.Min.y;
    // A target 40 past the end moves the offset by 40, one 30 before the start by -30. For a
    // target longer than the view, the minimum lets its start win.
    SetOffset(Offset() + std::min(-pastStart, std::max(pastEnd, 0.f)));
}

bool ScrollView::IsFlying() const {
    return !_isHeld && std::abs(_velocity) > FlyingSpeed;
}

void ScrollView::Grab() {
    _isHeld = true;
    _velocity = 0;
    _lastOffset = Offset();
    // The inverse of Drag's resistance, so that content caught beyond an end stays where it is.
    const float stretch = Overshoot(_lastOffset);
    // A stretch of 200 gives a pull of 400, which Drag turns back into 400 / (1 + 1) = 200. The
    // floor of 0.1 avoids a division by zero at MaxStretch.
    _pulledOffset = _lastOffset - stretch + stretch / std::max(1 - std::abs(stretch) / MaxStretch, 0.1f);
}

void ScrollView::Drag(Vec2 movement) {
    const float scale = GetObject().Scale()[Axis()];
    if (!_isHeld || scale == 0) return;
    _pulledOffset += (_horizontal ? -movement.x : movement.y) / scale;
    const float pull = Overshoot(_pulledOffset);
    MoveTo(_pulledOffset - pull + pull / (1 + std::abs(pull) / MaxStretch));
}

void ScrollView::Turn(float distance) {
    if (!_isHeld) SetOffset(Offset() + distance);
}

void ScrollView::Release() {
    _isHeld = false;
}

void ScrollView::OnDisable() {
    _isHeld = false;
    _velocity = 0;
    // Puts content caught beyond an end back at once, without the spring.
    if (_content) MoveTo(Offset() - Overshoot(Offset()));
}

void ScrollView::Update() {
    const float seconds = Use<Clock>().UnscaledDelta();
    if (seconds <= 0) return;
    if (!_isHeld) return Glide(seconds);
    const float offset = Offset();
    const float speed = (offset - std::exchange(_lastOffset, offset)) / seconds;
    // Weighted by time, not by frames: after 1/30 of a second about 37% of the old speed remains.
    _velocity = Lerp(speed, _velocity, std::exp(-SpeedTrackingRate * seconds));
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset();
    const float overshoot = Overshoot(offset);
    if (std::abs(overshoot) < RestingDistance) {
        _velocity *= std::exp(-FrictionRate * seconds);
        if (std::abs(_velocity) < RestingSpeed) {
            _velocity = 0;
        } else {
            MoveTo(offset + _velocity * seconds);
        }
        return;
    }
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-SpringRate * seconds);
    // From rest at an overshoot of 100, 1/16 of a second gives a push of 100 and leaves an
    // overshoot of 200 / e, about 74.
    const float push = (_velocity + SpringRate * overshoot) * seconds;
    _velocity = (_velocity - SpringRate * push) * decay;
    MoveTo(offset - overshoot + (overshoot + push) * decay);
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::SetValue(float value) {
    _value = Clamp01(value);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    // At size 0.25 and value 1 the start is 0.75, and a vertical handle spans the anchors 0 to
    // 0.25, the bottom of the track.
    const float start = _value * (1 - _size);
    if (_vertical) {
        _handle->SetAnchors({0, 1 - start - _size}, {1, 1 - start});
    } else {
        _handle->SetAnchors({start, 0}, {start + _size, 1});
    }
}

}  // namespace engine
