#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

// A text or a control on the screen, as a player would find it.
struct UiItem {
    Ref<Object> Source;
    std::string Name;
    std::string Path;
    // The text itself; for a control, the visible texts at and below it, joined by blanks.
    std::string Label;
    // In screen units. For a control, a point at which a tap does reach it.
    Vec2 Position;
    // For a text, what it draws: its lines as they are set, after any ellipsis, without markup.
    std::string Shown;
};

// Every text of the screen's canvases that is drawn, in drawing order.
std::vector<UiItem> ListVisibleTexts(Context& context);
// Every control that a tap would press right now, in drawing order.
std::vector<UiItem> ListReachableControls(Context& context);

}  // namespace engine
