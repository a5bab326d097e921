/*
 * Walks the screen's canvases to collect the texts and controls that show, each with a position in
 * screen units. The texts are gathered first, because the controls take their labels from them. A
 * control is listed when the pointer dispatcher, asked about a point in its visible area, answers
 * with that same control, so the list follows the same hit test as real touches.
 */
#include "engine/ui/listing.hpp"

#include "engine/platform/screen.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

UiItem ItemFor(Object& object, std::string label, Vec2 position) {
    return {object, object.Name(), object.Path(), std::move(label), position};
}

// The part of a rectangle that is neither clipped nor off the screen.
Rect OnScreen(const Rect& rect, const UiState& state, const Screen& screen) {
    const Rect shown = rect.Intersection({Vec2(0), screen.Size()});
    return state.Clip ? shown.Intersection(*state.Clip) : shown;
}

// The middle of the area if a tap there reaches the control; else any of a grid of points that does.
std::optional<Vec2> FindTapPoint(const PointerDispatcher& pointer, const Control& control, const Rect& area) {
    // The middle comes first, then the rest of the middle row, then the rows at 0.3, 0.7, 0.1 and
    // 0.9 of the height. For an area from (0, 0) to (200, 100) the first tries are (100, 50), (60,
    // 50) and (140, 50).
    constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = area.Min + area.Size() * Vec2(x, y);
            if (pointer.ControlAt(point) == &control) return point;
        }
    }
    return std::nullopt;
}

std::string LabelOf(const Object& control, const std::vector<UiItem>& texts) {
    std::string label;
    for (const UiItem& text : texts) {
        // Climbs from the text towards the root and ends at the control, or at null if the text
        // lies elsewhere.
        const Object* owner = text.Source.Get();
        while (owner && owner != &control) owner = owner->Parent();
        if (owner) label += (label.empty() ? "" : " ") + text.Label;
    }
    return label;
}

}  // namespace

std::vector<UiItem> ListVisibleTexts(Context& context) {
    std::vector<UiItem> items;
    context.Use<Canvases>().WalkScreen([&](const UiNode& node, const UiState& state) {
        auto* text = dynamic_cast<Text*>(node.ShownGraphic(state));
        if (!text || text->GetText().empty()) return;
        const Rect area = OnScreen(node.Owner.WorldBounds(text->Lines().Bounds()), state, context.Use<Screen>());
        if (area.IsEmpty()) return;
        items.push_back(ItemFor(node.Owner, text->GetText(), area.Center()));
        items.back().Shown = text->Lines().Shown();
    });
    return items;
}

std::vector<UiItem> ListReachableControls(Context& context) {
    const std::vector<UiItem> texts = ListVisibleTexts(context);
    std::vector<UiItem> items;
    context.Use<Canvases>().WalkScreen([&](const UiNode& node, const UiState& state) {
        // The control and the state must both allow it, since a CanvasGroup can switch off
        // interaction for what is below it.
        if (!node.Control || !node.Control->Interactable() || !state.Interactable) return;
        const Rect area = OnScreen(node.Owner.WorldBounds(node.Control->TouchRect()), state, context.Use<Screen>());
        if (area.IsEmpty()) return;
        if (const auto point = FindTapPoint(context.Use<PointerDispatcher>(), *node.Control, area)) {
            items.push_back(ItemFor(node.Owner, LabelOf(node.Owner, texts), *point));
        }
    });
    return items;
}

}  // namespace engine
