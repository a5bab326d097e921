#pragma once

#include "engine/scene/object.hpp"

namespace engine {

// A window onto a larger child, which a finger drags and throws and the wheel turns. It clips what
// is below it to its rectangle. SetEnabled(false) locks it where it is; it still clips.
class ScrollView : public Component {
public:
    Object& Content() const { return *_content; }
    void SetContent(Object& content) { _content = content; }

    // How far the content is scrolled from its top, or from its left if horizontal.
    float Offset() const;
    // Jumps there, as far as the content reaches.
    void SetOffset(float offset);
    float MaxOffset() const;
    // Jumps just far enough to show the whole of an object within the content.
    void Reveal(const Object& target);
    // Whether it glides so fast that a touch means "stop" and should press nothing.
    bool IsFlying() const;

private:
    friend class PointerDispatcher;

    void Grab();
    // Both in screen units.
    void Drag(Vec2 movement);
    void Turn(float distance);
    void Release();

    void OnDisable() override;
    void Update() override;
    void Glide(float seconds);
    float Overshoot(float offset) const;
    int Axis() const { return _horizontal ? 0 : 1; }
    Rect InView(const Object& object) const;
    void MoveTo(float offset);

    Ref<Object> _content;
    bool _horizontal = false;

    bool _isHeld = false;
    // Where the finger has taken the offset, before the ends resist.
    float _pulledOffset = 0;
    float _lastOffset = 0;
    float _velocity = 0;

    ENGINE_FIELDS(ScrollView, Component, _content, _horizontal);
};

// A track with a handle that spans a share of it, from the left or from the top.
class Scrollbar : public Component {
public:
    // The handle's share of the track, from 0 to 1.
    float Size() const { return _size; }
    void SetSize(float size);
    // Where the handle is, from 0 at the start to 1 at the end.
    float Value() const { return _value; }
    void SetValue(float value);

private:
    void OnCreate() override { PlaceHandle(); }
    void PlaceHandle();

    Ref<Object> _handle;
    bool _vertical = false;
    float _size = 1;
    float _value = 0;

    ENGINE_FIELDS(Scrollbar, Component, _handle, _vertical, _size, _value);
};

}  // namespace engine
