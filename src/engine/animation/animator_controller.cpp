/*
 * Reads clips and controllers from JSON into the structures that an Animator plays. Names of
 * parameters and states become list indexes while reading, so parameters and clips have to be read
 * before states, and states before transitions. The lists must keep their order afterwards, since
 * the Animator uses the indexes without looking up the names again.
 */
#include <charconv>

#include <fmt/core.h>

#include "engine/animation/animator.hpp"

namespace engine {
namespace {

using Kind = AnimatorController::Kind;

template <class Named>
size_t IndexOf(const std::vector<Named>& list, std::string_view name, const JsonReader& place) {
    const auto found = std::ranges::find(list, name, &Named::Name);
    if (found == list.end()) place.Fail(Say("the controller has no \"{}\"", Quote{name}));
    return found - list.begin();
}

AnimatorController::Parameter ReadParameter(const std::string& name, const JsonReader& json) {
    if (json.IsNumber()) return {name, Kind::Float, json.Float()};
    // Text is left for the trigger check below, and whatever else remains is read as a bool: true
    // starts at 1, false at 0.
    if (!json.IsText()) return {name, Kind::Bool, float(json.Bool())};
    if (json.Text() != "trigger") json.Fail("a parameter is true, false, a number or \"trigger\"");
    return {name, Kind::Trigger};
}

AnimatorController::State ReadState(const std::string& name, const JsonReader& json,
                                    const AnimatorController& controller) {
    json.AllowOnly({"clip", "speed", "resets"});
    // The clip defaults to the state's own name, and the check below covers that default too.
    AnimatorController::State state{.Name = name, .ClipName = name};
    json.Read("clip", state.ClipName);
    if (!controller.Clips.contains(state.ClipName)) json.Fail(Say("there is no clip \"{}\"", Quote{state.ClipName}));
    // The name of a parameter, not a number: LateUpdate multiplies the clip's step by its value.
    if (const auto speed = json.Find("speed")) state.Speed = IndexOf(controller.Parameters, speed->Text(), *speed);
    ForEachItem(json, "resets", [&](const JsonReader& item) {
        state.Resets.push_back(IndexOf(controller.Parameters, item.Text(), item));
    });
    return state;
}

// "Name", "!Name", "Name>0.5" or "Name<0.5".
AnimatorController::Condition ReadCondition(const JsonReader& json, const AnimatorController& controller) {
    std::string_view name = json.Text();
    AnimatorController::Condition condition;
    // "Speed>0.5" splits at index 5 into the name "Speed" and the value 0.5. Without a sign or "!"
    // the default stays, equal to 1, which suits a true bool or a set trigger.
    if (const size_t sign = name.find_first_of("<>"); sign != std::string_view::npos) {
        condition.Comparison = name[sign];
        const auto [end, error] = std::from_chars(name.data() + sign + 1, name.data() + name.size(), condition.Value);
        // The number must reach the end of the text, and from_chars skips no spaces, so
        // "Speed>0.5x" and "Speed> 0.5" both fail.
        if (error != std::errc() || end != name.data() + name.size()) json.Fail("a number must follow the sign");
        name = name.substr(0, sign);
    } else if (name.starts_with('!')) {
        condition.Value = 0;
        name.remove_prefix(1);
    }
    condition.Parameter = IndexOf(controller.Parameters, name, json);
    return condition;
}

AnimatorController::Transition ReadTransition(const JsonReader& json, const AnimatorController& controller) {
    json.AllowOnly({"from", "to", "when", "exitTime", "fade"});
    AnimatorController::Transition transition;
    if (const auto from = json.Find("from")) transition.From = IndexOf(controller.States, from->Text(), *from);
    transition.To = IndexOf(controller.States, json.Field("to").Text(), json.Field("to"));
    ForEachItem(json, "when",
                [&](const JsonReader& item) { transition.Conditions.push_back(ReadCondition(item, controller)); });
    // Without conditions the transition would be allowed at once, so it waits for one pass of the
    // clip. An explicit value is read afterwards and wins, even 0.
    if (transition.Conditions.empty()) transition.ExitTime = 1;
    json.Read("exitTime", transition.ExitTime);
    json.Read("fade", transition.Fade);
    return transition;
}

}  // namespace

void ReadJson(const JsonReader& json, Clip& clip) {
    json.AllowOnly({"duration", "loop", "objects", "events"});
    clip.ReadDurationAndEvents(json);
    json.Read("loop", clip.Loop);
    ForEachEntry(json, "objects", [&](const std::string& path, const JsonReader& motion) {
        clip.Motions.emplace_back(path, motion.As<Motion>());
    });
}

void ReadJson(const JsonReader& json, AnimatorController& controller) {
    json.AllowOnly({"parameters", "clips", "states", "transitions"});
    ForEachEntry(json, "parameters", [&](const std::string& name, const JsonReader& value) {
        controller.Parameters.push_back(ReadParameter(name, value));
    });
    json.Read("clips", controller.Clips);
    ForEachEntry(json, "states", [&](const std::string& name, const JsonReader& state) {
        controller.States.push_back(ReadState(name, state, controller));
    });
    if (!json.Find("states")) {
        // The first entry visited becomes the starting state. This walks the JSON, not the map of
        // clips, which sorts by name.
        ForEachEntry(json, "clips", [&](const std::string& name, const JsonReader&) {
            controller.States.push_back({.Name = name, .ClipName = name});
        });
    }
    // An Animator enters state 0 whenever it is enabled, so there must be one.
    if (controller.States.empty()) json.Fail("a controller needs a state");
    ForEachItem(json, "transitions",
                [&](const JsonReader& item) { controller.Transitions.push_back(ReadTransition(item, controller)); });
}

}  // namespace engine
