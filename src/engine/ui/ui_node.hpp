#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Image;
class Layout;
class LayoutElement;
class ScrollView;

// What an object takes over from the groups, controls and masks at and above it.
struct UiState {
    Color Tint;
    std::optional<Rect> Clip;
    const Image* Hole = nullptr;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

// The interface components of one scene object, looked up once so that no frame searches for them.
// The nodes mirror the scene, and only the branches whose structure has changed are looked at again.
class UiNode {
public:
    UiNode(Object& object, UiNode* parent) : Owner(object), Parent(parent), _life(object.Life()) {}

    void Sync();

    // Whether the object by itself lets nothing at or below it be seen.
    bool IsHidden() const;
    // Turns the parent's state into this object's. False when nothing at or below it can be seen.
    bool Enter(UiState& state) const;
    // The same from the scene's root down.
    bool EnterFromRoot(UiState& state) const;
    // The graphic that is drawn for this object, if any.
    engine::Graphic* ShownGraphic(const UiState& state) const;
    // Whether the graphic is an image that covers the screen around a hole.
    bool IsCover(const UiState& state) const { return state.Hole && Image; }

    // Calls visit(node, state) in drawing order for what this node's canvas shows, which leaves out nested canvases.
    template <class Visit>
    void WalkCanvas(const Visit& visit) const {
        UiState state;
        if (EnterFromRoot(state)) Walk(state, visit);
    }

    Object& Owner;
    UiNode* const Parent;
    std::vector<std::unique_ptr<UiNode>> Children;

    engine::Canvas* Canvas = nullptr;
    CanvasGroup* Group = nullptr;
    engine::Graphic* Graphic = nullptr;
    engine::Image* Image = nullptr;
    engine::Control* Control = nullptr;
    ScrollView* Scroller = nullptr;
    engine::Layout* Layout = nullptr;
    LayoutElement* Element = nullptr;
    bool Clips = false;
    bool IsHole = false;
    // At this node, or at an active one below it.
    bool HasCanvas = false;
    bool HasLayout = false;

private:
    template <class Visit>
    void Walk(const UiState& state, const Visit& visit) const {
        visit(*this, state);
        for (const auto& child : Children) {
            UiState inner = state;
            if (!child->Canvas && child->Enter(inner)) child->Walk(inner, visit);
        }
    }

    void FindComponents();
    void MatchChildren();
    bool IsOutside(const std::optional<Rect>& clip) const;

    Lifetime _life;
    std::optional<uint32_t> _version;
};

}  // namespace engine
