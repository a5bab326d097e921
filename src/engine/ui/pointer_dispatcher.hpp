#pragma once

#include <vector>

#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Control;
class ScrollView;

// Turns touches into presses, taps and drags on the interface. Every finger acts by itself.
class PointerDispatcher {
public:
    // How far a finger may stray, in screen units, before it drags a scroll view and presses nothing.
    static constexpr float DragThreshold = 24;

    explicit PointerDispatcher(Context& context) : _context(context) {}

    // Hands out this frame's input.
    void Dispatch();

    // Replaces `hits` with every object that takes touches at a screen position, topmost first.
    void RaycastAll(Vec2 position, std::vector<Ref<Object>>& hits) const;
    // The control that a touch there would press, or null.
    Control* ControlAt(Vec2 position) const;

private:
    // A finger that is down.
    struct Contact {
        FingerId Finger;
        Vec2 Position;
        Ref<Control> Pressed;
        Ref<ScrollView> Scroller;
        bool IsDragging = false;
    };

    // What a touch acts on: the nearest of each kind at or above the topmost hit.
    struct Target {
        Control* Pressable = nullptr;
        ScrollView* Scroller = nullptr;
    };

    Target TargetAt(Vec2 position) const;
    void Handle(const Touch& touch);
    void Begin(const Touch& touch);
    static void Move(Contact& contact, Vec2 position);
    void End(Contact contact, const Touch& touch) const;
    static Control* Unpress(Contact& contact);

    Context& _context;
    std::vector<Contact> _contacts;
};

}  // namespace engine
