/*
 * Keeps one interface tree in step with the scene, and uses it to lay out, to find an object's
 * node and to order the screen's canvases. The root is synced before the tree is read.
 */
#include "engine/ui/canvases.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"

namespace engine {
namespace {

void CollectScreenCanvases(const UiNode& node, std::vector<const UiNode*>& canvases) {
    if (!node.HasCanvas || node.IsHidden()) return;
    if (node.Canvas && node.Canvas->Space() == DrawSpace::Screen) canvases.push_back(&node);
    for (const auto& child : node.Children) CollectScreenCanvases(*child, canvases);
}

}  // namespace

void Canvases::LayOut() {
    _root.Sync();
    FitToScreen(_root);
    Layout::LayOutTree(_root, false);
}

void Canvases::FitToScreen(UiNode& node) {
    // Stops at the outermost canvas, so nested ones keep the size they have.
    if (node.Canvas) return node.Canvas->FitScreen();
    for (const auto& child : node.Children) {
        if (child->HasCanvas) FitToScreen(*child);
    }
}

UiNode& Canvases::NodeOf(const Object& object) {
    // The recursion reaches the root, and syncs it, before any Children are indexed; their order
    // must match the sibling indices.
    if (object.Parent()) return *NodeOf(*object.Parent()).Children[object.SiblingIndex()];
    if (&object != &_root.Owner) throw std::logic_error(object.Name() + " is in no scene");
    _root.Sync();
    return _root;
}

std::vector<const UiNode*> Canvases::ScreenCanvases() {
    _root.Sync();
    std::vector<const UiNode*> canvases;
    CollectScreenCanvases(_root, canvases);
    // Being stable, the sort leaves canvases of equal order as the hierarchy has them.
    std::ranges::stable_sort(canvases, {}, [](const UiNode* node) { return node->Canvas->SortingOrder(); });
    return canvases;
}

}  // namespace engine
