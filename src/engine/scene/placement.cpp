/*
 * Turns the placement keys of a template entry into calls on an object's setters. Keys that are
 * absent leave the object's values alone. The keys are applied in a fixed order, whatever their
 * order in the JSON, because position and margins are worked out from the anchors and pivot set
 * before them.
 */
#include "engine/scene/placement.hpp"

#include "engine/core/json.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

// The whole entry is checked against this list, so it also needs the keys that ReadPlacement does
// not read itself, such as "children".
constexpr std::string_view ObjectKeys[] = {"active", "position", "rotation", "scale",      "anchor",
                                           "pivot",  "size",     "margins",  "components", "children"};

struct NamedAnchor {
    std::string_view Name;
    Rect Span;
};

constexpr NamedAnchor NamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"top-edge", {{0, 1}, {1, 1}}},           {"bottom-edge", {{0, 0}, {1, 0}}},
    {"row", {{0, 0.5f}, {1, 0.5f}}},          {"column", {{0.5f, 0}, {0.5f, 1}}},
};

Rect ReadAnchor(const JsonReader& json) {
    if (json.IsText()) {
        for (const NamedAnchor& anchor : NamedAnchors) {
            if (anchor.Name == json.Text()) return anchor.Span;
        }
        json.Fail("no such anchor");
    }
    // Two numbers are a point at which both anchors lie; four are the lower and then the upper
    // anchor.
    if (json.Size() == 2) return {json.As<Vec2>(), json.As<Vec2>()};
    const Vec4 span = json.As<Vec4>();
    return {{span.x, span.y}, {span.z, span.w}};
}

// Insets the rectangle from its anchors, on the axes along which it stretches.
void ApplyMargins(Vec4 margins, Object& object) {
    // The order is left, top, right, bottom, with y pointing up. On "fill" with a centered pivot,
    // 10, 20, 30, 40 give a size delta of (-40, -60) and an anchored position of (-10, 10).
    const Vec2 low(margins[0], margins[3]);
    const Vec2 high(margins[2], margins[1]);
    const glm::bvec2 stretches = glm::notEqual(object.AnchorMin(), object.AnchorMax());
    object.SetSizeDelta(glm::mix(object.SizeDelta(), -low - high, stretches));
    object.SetAnchoredPosition(glm::mix(object.AnchoredPosition(), glm::mix(low, -high, object.Pivot()), stretches));
}

}  // namespace

void ReadPlacement(const JsonReader& json, Object& object) {
    json.AllowOnly(ObjectKeys);

    if (const auto anchor = json.Find("anchor")) {
        const Rect span = ReadAnchor(*anchor);
        object.SetAnchors(span.Min, span.Max);
    }
    if (const auto pivot = json.Find("pivot")) object.SetPivot(pivot->As<Vec2>());
    if (const auto size = json.Find("size")) object.SetSizeDelta(size->As<Vec2>());
    if (const auto position = json.Find("position")) {
        object.SetLocalPosition(position->As<Vec3>());
        // The first call is there for z. This one replaces x and y, which count from the anchors
        // and not from the parent's pivot.
        object.SetAnchoredPosition(position->As<Vec3>());
    }
    if (const auto margins = json.Find("margins")) ApplyMargins(margins->As<Vec4>(), object);
    if (const auto rotation = json.Find("rotation")) {
        // A single number turns about the z axis.
        object.SetLocalRotation(Euler(rotation->IsNumber() ? Vec3(0, 0, rotation->Float()) : rotation->As<Vec3>()));
    }
    if (const auto scale = json.Find("scale")) {
        // One number scales all three axes, while two leave z at 1.
        object.SetLocalScale(scale->IsNumber() ? Vec3(scale->Float()) : Vec3(scale->As<Vec2>(), 1));
    }
}

}  // namespace engine
