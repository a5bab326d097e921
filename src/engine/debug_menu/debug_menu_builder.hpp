#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"

namespace engine {

// One line of a developer panel. Whatever it shows is a number: 0 or 1 for a toggle, a member's
// value for an enumeration.
struct DebugControl {
    enum class Kind { Button, Toggle, Choice, Slider, ReadOnlyText, Foldout };

    Kind Type = Kind::Button;
    std::string Label{};
    std::function<void()> Press{};
    std::function<double()> Get{};
    std::function<void(double)> Set{};
    std::span<const EnumMember> Members{};
    float Min = 0;
    float Max = 0;
    int Decimals = 0;
    std::string Text{};
    std::vector<DebugControl> Children{};
    // Where it was on the screen in the panel's last frame; empty when it was not shown.
    Rect ScreenRect{};
};

// Collects the controls of a developer panel. Each either edits a variable, which must live as long
// as the panel, or goes through a getter and a setter.
class DebugMenuBuilder {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    void Button(std::string label, std::function<void()> press);
    void Toggle(std::string label, bool& value);
    void Toggle(std::string label, Getter<bool> get, Setter<bool> set);
    // Shows its value with that many decimals.
    void Slider(std::string label, float min, float max, int decimals, Getter<float> get, Setter<float> set);
    void Slider(std::string label, int min, int max, int& value);
    void ReadOnlyText(std::string label, std::string text);
    // A group that starts folded; `fill` adds its controls at once.
    void Foldout(std::string label, const std::function<void(DebugMenuBuilder&)>& fill);

    template <DescribedEnum E>
    void EnumField(std::string label, E& value) {
        _controls.push_back({.Type = DebugControl::Kind::Choice,
                             .Label = std::move(label),
                             .Get = [&value] { return double(int(value)); },
                             .Set = [&value](double chosen) { value = E(ToInt(chosen)); },
                             .Members = EnumMembers<E>()});
    }

    std::vector<DebugControl> Build() && { return std::move(_controls); }

private:
    std::vector<DebugControl> _controls;
};

}  // namespace engine
