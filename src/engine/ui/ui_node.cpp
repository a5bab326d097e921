/*
 * Keeps a tree of nodes that mirrors the object tree and caches each object's interface
 * components. Sync brings it up to date when the structure version has changed. Enter then folds a
 * node's tint, interaction and clipping into the state handed down from its parent, and refuses a
 * node that is not to be shown. ShownGraphic judges by that state whether there is anything to
 * draw.
 */
#include "engine/ui/ui_node.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

// How far badges, outlines and glows may reach beyond the rectangle that they belong to.
constexpr float Overhang = 100;

}  // namespace

void UiNode::Sync() {
    // An unchanged version ends the descent here, so a change further down has to alter the
    // versions of the objects above it too.
    if (_version == Owner.StructureVersion()) return;
    _version = Owner.StructureVersion();
    FindComponents();
    MatchChildren();
    HasCanvas = Canvas != nullptr;
    HasLayout = Layout != nullptr;
    for (const auto& child : Children) {
        child->Sync();
        // Inactive children are kept in step as well, but what they contain does not count towards
        // the flags.
        if (!child->Owner.IsActiveSelf()) continue;
        HasCanvas |= child->HasCanvas;
        HasLayout |= child->HasLayout;
    }
}

void UiNode::FindComponents() {
    Canvas = Owner.FindComponent<engine::Canvas>();
    Group = Owner.FindComponent<CanvasGroup>();
    Graphic = Owner.FindComponent<engine::Graphic>();
    Image = dynamic_cast<engine::Image*>(Graphic);
    Control = Owner.FindComponent<engine::Control>();
    Scroller = Owner.FindComponent<ScrollView>();
    Layout = Owner.FindComponent<engine::Layout>();
    Element = Owner.FindComponent<LayoutElement>();
    Clips = Scroller || Owner.FindComponent<ClipMask>();
    IsHole = Image && Owner.FindComponent<HoleMask>();
}

void UiNode::MatchChildren() {
    // The life test must come first, since Owner may not be read once its object is gone.
    std::erase_if(Children,
                  [this](const auto& node) { return !node->_life.IsAlive() || node->Owner.Parent() != &Owner; });
    const auto& objects = Owner.Children();
    for (size_t i = 0; i < objects.size(); ++i) {
        // Nodes before i are already in place, and existing ones are moved, not rebuilt. If A, B,
        // C becomes C, A, the erasure drops B and one swap puts C before A.
        auto node = std::find_if(Children.begin() + i, Children.end(),
                                 [&](const auto& other) { return &other->Owner == objects[i].get(); });
        if (node == Children.end()) node = Children.insert(node, std::make_unique<UiNode>(*objects[i], this));
        std::iter_swap(Children.begin() + i, node);
    }
}

bool UiNode::IsHidden() const {
    return !Owner.IsActiveSelf() || (Group && Group->Alpha() <= 0) || Owner.IsDestroyPending();
}

// Changes the state in place, sometimes even when it returns false, so siblings each need their
// own copy of the parent's state.
bool UiNode::Enter(UiState& state) const {
    const Vec3 scale = Owner.LocalScale();
    if (IsHidden() || scale.x == 0 || scale.y == 0) return false;
    if (Canvas) {
        if (!Canvas->IsEnabled()) return false;
        // What has an order of its own lies on another layer, out of the masks' reach.
        state.Clip.reset();
        state.Hole = nullptr;
    }
    // A layout's children are the rows of lists, and stand for all that is in them.
    if (state.Clip && Parent->Layout && IsOutside(state.Clip)) return false;
    if (Group) {
        state.Tint.A *= Group->Alpha();
        state.Interactable &= Group->Interactable();
        state.BlocksRaycasts &= Group->BlocksRaycasts();
    }
    if (Control) state.Tint = state.Tint * Control->Tint();
    if (IsHole) state.Hole = Image;
    if (!Clips) return true;
    // Clips only shrink on the way down: 50 to 200 inside 0 to 100 leaves 50 to 100.
    state.Clip = state.Clip ? state.Clip->Intersection(Owner.WorldRect()) : Owner.WorldRect();
    return !state.Clip->IsEmpty();
}

// Ancestors go first, as each node builds on its parent's state, and the first refusal ends it.
bool UiNode::EnterFromRoot(UiState& state) const {
    return (!Parent || Parent->EnterFromRoot(state)) && Enter(state);
}

Graphic* UiNode::ShownGraphic(const UiState& state) const {
    const bool isShown = Graphic && !IsHole && Graphic->IsEnabled() && Graphic->Alpha() * state.Tint.A > 0;
    return isShown && (IsCover(state) || !IsOutside(state.Clip)) ? Graphic : nullptr;
}

// With a clip that ends at x = 500, a rectangle starting at 580 still counts as inside because of
// the overhang, while one starting at 620 is outside.
bool UiNode::IsOutside(const std::optional<Rect>& clip) const {
    if (!clip) return false;
    const Rect bounds = Owner.WorldRect();
    // Without a size there is no telling how far its content reaches.
    return !bounds.IsEmpty() && clip->Intersection({bounds.Min - Overhang, bounds.Max + Overhang}).IsEmpty();
}

}  // namespace engine
