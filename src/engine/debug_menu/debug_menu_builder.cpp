/*
 * Turns each call into one DebugControl, appended in the order of the calls. The overloads that
 * take a variable wrap it in a getter and a setter and pass it on, so a control is read and
 * changed through its functions alone.
 */
#include "engine/debug_menu/debug_menu_builder.hpp"

namespace engine {

using Kind = DebugControl::Kind;

void DebugMenuBuilder::Button(std::string label, std::function<void()> press) {
    _controls.push_back({.Type = Kind::Button, .Label = std::move(label), .Press = std::move(press)});
}

void DebugMenuBuilder::Toggle(std::string label, bool& value) {
    Toggle(
        std::move(label), [&value] { return value; }, [&value](bool on) { value = on; });
}

void DebugMenuBuilder::Toggle(std::string label, Getter<bool> get, Setter<bool> set) {
    // The bool functions are wrapped into ones that return and take a double, so true is read as 1
    // and any number but 0 sets true.
    _controls.push_back(
        {.Type = Kind::Toggle, .Label = std::move(label), .Get = std::move(get), .Set = std::move(set)});
}

void DebugMenuBuilder::Slider(std::string label, float min, float max, int decimals, Getter<float> get,
                              Setter<float> set) {
    _controls.push_back({.Type = Kind::Slider,
                         .Label = std::move(label),
                         .Get = std::move(get),
                         .Set = std::move(set),
                         .Min = min,
                         .Max = max,
                         .Decimals = decimals});
}

void DebugMenuBuilder::Slider(std::string label, int min, int max, int& value) {
    // The value travels as a float and is rounded on the way back, so 2.7 stores 3. Integers
    // beyond 2^24 may not survive the trip exactly.
    Slider(
        std::move(label), min, max, 0, [&value] { return float(value); },
        [&value](float chosen) { value = RoundToInt(chosen); });
}

void DebugMenuBuilder::ReadOnlyText(std::string label, std::string text) {
    _controls.push_back({.Type = Kind::ReadOnlyText, .Label = std::move(label), .Text = std::move(text)});
}

// Runs `fill` on a builder of its own before returning and does not keep it, so `fill` may capture
// locals by reference, unless it hands them on to a control.
void DebugMenuBuilder::Foldout(std::string label, const std::function<void(DebugMenuBuilder&)>& fill) {
    DebugMenuBuilder inner;
    fill(inner);
    _controls.push_back({.Type = Kind::Foldout, .Label = std::move(label), .Children = std::move(inner).Build()});
}

}  // namespace engine
