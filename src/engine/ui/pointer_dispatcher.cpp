/*
 * Finds what lies under a screen position and turns each finger's touches into calls on controls
 * and scroll views. A hit test collects the nodes there, topmost first, and the search then climbs
 * from the first one to a control and a scroll view. Begin stores both in a contact, Move starts a
 * drag once the finger has strayed far enough, which drops the press, and End lets go of the view
 * and may tap the control.
 */
#include "engine/ui/pointer_dispatcher.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

// The distance for a wheel value of 1; a value of 2 turns the view by -320.
constexpr float ScrollPerNotch = 160;

struct Hit {
    const UiNode* Node;
    bool Interactable;
};

bool Covers(const Object& object, const Rect& local, Vec2 position) {
    return local.Contains(object.ToLocal(Vec3(position, 0)));
}

bool Covers(const Object& object, Vec2 position) {
    return Covers(object, object.LocalRect(), position);
}

bool TakesTouch(const UiNode& node, const UiState& state, Vec2 position) {
    if (!state.BlocksRaycasts || node.IsHole || (state.Clip && !state.Clip->Contains(position))) return false;
    // UiNode::Enter narrows the clip to a scroll view's own rectangle, so the clip test above
    // already covers the position.
    if (node.Scroller) return true;
    if (node.Control && node.Control->IsEnabled() && Covers(node.Owner, node.Control->TouchRect(), position))
        return true;
    if (!node.Graphic || !node.Graphic->IsEnabled() || !node.Graphic->IsRaycastTarget()) return false;
    // A cover takes touches everywhere but in the hole, which leaves what lies there within reach.
    if (node.IsCover(state)) return !Covers(state.Hole->GetObject(), position);
    return Covers(node.Owner, node.Graphic->TouchRect(), position);
}

// Topmost first.
std::vector<Hit> HitsAt(Context& context, Vec2 position) {
    std::vector<Hit> hits;
    // Beyond the screen lie the bars, where nothing is drawn.
    if (!Rect{Vec2(0), context.Use<Screen>().Size()}.Contains(position)) return hits;
    context.Use<Canvases>().WalkScreen([&](const UiNode& node, const UiState& state) {
        if (!TakesTouch(node, state, position)) return;
        // The walk follows the drawing order, so what is drawn last, and lies on top, has to go to
        // the front.
        hits.insert(hits.begin(), {&node, state.Interactable});
        // The margin that enlarges a small control yields to the body of the one beside it.
        if (hits.size() < 2 || !node.Control || Covers(node.Owner, position)) return;
        const UiNode& below = *hits[1].Node;
        // Only siblings whose rectangles do not overlap count as neighbours. Where they overlap,
        // the upper one keeps the touch.
        const bool areNeighbours = below.Control && below.Parent == node.Parent &&
                                   below.Owner.WorldRect().Intersection(node.Owner.WorldRect()).IsEmpty();
        if (areNeighbours && Covers(below.Owner, position)) std::swap(hits[0], hits[1]);
    });
    return hits;
}

}  // namespace

void PointerDispatcher::RaycastAll(Vec2 position, std::vector<Ref<Object>>& hits) const {
    hits.clear();
    for (const Hit& hit : HitsAt(_context, position)) hits.emplace_back(hit.Node->Owner);
}

Control* PointerDispatcher::ControlAt(Vec2 position) const {
    return TargetAt(position).Pressable;
}

PointerDispatcher::Target PointerDispatcher::TargetAt(Vec2 position) const {
    const std::vector<Hit> hits = HitsAt(_context, position);
    Target target;
    // The topmost hit decides alone. If its state forbids interaction, nothing beneath it is
    // tried.
    if (hits.empty() || !hits.front().Interactable) return target;
    for (const UiNode* node = hits.front().Node; node; node = node->Parent) {
        if (!target.Pressable && node->Control && node->Control->IsEnabled()) target.Pressable = node->Control;
        if (!target.Scroller && node->Scroller && node->Scroller->IsEnabled()) target.Scroller = node->Scroller;
        // The nearest canvas ends the climb, so a control or view further up does not get touches
        // from a nested canvas.
        if (node->Canvas) break;
    }
    // Tested after the climb, so that a control that is not interactable swallows the press
    // instead of passing it to one above it.
    if (target.Pressable && !target.Pressable->Interactable()) target.Pressable = nullptr;
    return target;
}

void PointerDispatcher::Dispatch() {
    Input& input = _context.Use<Input>();
    input.DispatchTouches([this](const Touch& touch) { _context.Use<Log>().Guard([&] { Handle(touch); }); });
    if (input.Wheel() == 0) return;
    if (ScrollView* view = TargetAt(input.PointerPosition()).Scroller) view->Turn(-input.Wheel() * ScrollPerNotch);
}

void PointerDispatcher::Handle(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) return Begin(touch);
    const auto contact = std::ranges::find(_contacts, touch.Finger, &Contact::Finger);
    if (contact == _contacts.end()) return;
    Move(*contact, touch.Position);
    if (touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled) return;
    // Moved out of the list first, so that nothing End calls can run while a reference into
    // _contacts is in use.
    Contact ended = std::move(*contact);
    _contacts.erase(contact);
    End(std::move(ended), touch);
}

void PointerDispatcher::Begin(const Touch& touch) {
    auto [control, view] = TargetAt(touch.Position);
    // A touch on a gliding view just stops it. If another finger holds the view, this one presses
    // nothing and, by the next line, does not grab or later release it either.
    if (view && (view->IsFlying() || view->_isHeld)) control = nullptr;
    if (view && view->_isHeld) view = nullptr;
    _contacts.push_back({touch.Finger, touch.Position, control, view});
    if (view) view->Grab();
    if (!control) return;
    // Unpress takes this back, when a drag begins or the touch ends.
    ++control->_fingers;
    control->OnPress();
}

void PointerDispatcher::Move(Contact& contact, Vec2 position) {
    if (!contact.Scroller) return;
    if (!contact.IsDragging) {
        const float distance = glm::distance(position, contact.Position);
        if (distance < DragThreshold) return;
        contact.IsDragging = true;
        // Counted from the threshold, so that the content does not jump.
        contact.Position = Lerp(contact.Position, position, DragThreshold / distance);
        Unpress(contact);
    }
    // If the finger went down at (0, 0) and is first seen past the threshold at (0, 48), the
    // position was set to (0, 24) above and this drags by 24.
    contact.Scroller->Drag(position - std::exchange(contact.Position, position));
}

void PointerDispatcher::End(Contact contact, const Touch& touch) const {
    if (contact.Scroller) contact.Scroller->Release();
    Control* control = Unpress(contact);
    // After a drag the control is already null, so scrolling does not end in a tap.
    if (control && touch.Phase == TouchPhase::Ended && ControlAt(touch.Position) == control) control->OnTap();
}

// Emptying Pressed makes the count fall once per contact, although End calls this again after a
// drag.
Control* PointerDispatcher::Unpress(Contact& contact) {
    Control* control = std::exchange(contact.Pressed, nullptr).Get();
    if (control) --control->_fingers;
    return control;
}

}  // namespace engine
