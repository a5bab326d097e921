#pragma once

#include <vector>

#include "engine/ui/ui_node.hpp"

namespace engine {

// The interface of the whole game as one tree. Whatever it hands out is good until the scene's structure changes.
class Canvases {
public:
    explicit Canvases(Object& sceneRoot) : _root(sceneRoot, nullptr) {}

    // Sizes the screen's canvases and lays out all that is visible.
    void LayOut();

    UiNode& NodeOf(const Object& object);

    // Calls visit(node, state) for all that the screen's canvases show, from back to front.
    template <class Visit>
    void WalkScreen(const Visit& visit) {
        for (const UiNode* canvas : ScreenCanvases()) canvas->WalkCanvas(visit);
    }

private:
    std::vector<const UiNode*> ScreenCanvases();
    static void FitToScreen(UiNode& node);

    UiNode _root;
};

}  // namespace engine
