#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/timeline.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

class ComponentTypes;
class SpriteHolder;
class Tintable;

// Moves, tints and switches the objects at and below an Animator.
struct Clip : Animation {
    bool Loop = false;
    // By the object's path from the Animator's.
    std::vector<std::pair<std::string, Motion>> Motions;
};

void ReadJson(const JsonReader& json, Clip& clip);

// The states of an Animator, their clips, and the ways between them (see docs/templates.md).
struct AnimatorController {
    enum class Kind { Bool, Float, Trigger };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Bool, Float, Trigger)

    struct Parameter {
        std::string Name;
        Kind Type = Kind::Bool;
        float Start = 0;
    };
    struct Condition {
        size_t Parameter = 0;
        // One of '=', '<' and '>'.
        char Comparison = '=';
        float Value = 1;
    };
    struct Transition {
        // None for any state but the target.
        std::optional<size_t> From;
        size_t To = 0;
        std::vector<Condition> Conditions;
        // The passes of the clip that must have been played.
        float ExitTime = 0;
        float Fade = 0;
    };
    struct State {
        std::string Name;
        std::string ClipName;
        std::optional<size_t> Speed;
        // The parameters that entering the state takes back.
        std::vector<size_t> Resets;
    };

    std::vector<Parameter> Parameters;
    std::map<std::string, Asset<Clip>, std::less<>> Clips;
    // It starts in the first.
    std::vector<State> States;
    std::vector<Transition> Transitions;
};

void ReadJson(const JsonReader& json, AnimatorController& controller);

// Plays clips as its controller's state machine directs. Whenever it is enabled it starts afresh,
// keeping only the parameters that were set in that same frame. An unknown parameter, state or clip name throws.
class Animator : public Component {
public:
    // Raised with the name of each clip event as it passes.
    Event<const std::string&> OnEvent;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    // Holds until a transition uses it.
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // False also without a controller.
    bool HasParameter(std::string_view name, AnimatorController::Kind kind) const;

    // Goes to a state whatever the transitions say.
    void CrossFade(std::string_view state, float seconds);
    const std::string& StateName() const { return _controller->States[_state].Name; }

    // The controller's own clips by name: the placeholders that can be overridden.
    const auto& Placeholders() const { return _controller->Clips; }
    // Plays this clip in the placeholder's stead; none brings the placeholder back.
    void SetOverride(std::string_view placeholder, Asset<Clip> clip);
    // The clip that plays under this name.
    const Clip& GetClip(std::string_view placeholder) const;

private:
    // An object that some clip has animated.
    struct Target {
        Ref<Object> Item;
        Ref<Tintable> Tint;
        Ref<SpriteHolder> Holder;
        Pose Rest;
        Vec2 RestPosition{0};
        Quat RestRotation = NoRotation;
        Vec3 RestScale{1};
        // What was last put on the object, and what a fade starts from.
        Pose Shown;
        Pose From;
        const Motion* Playing = nullptr;
    };

    struct Value {
        float Number = 0;
        uint64_t SetInFrame = 0;
    };

    // The objects that its own clips animate must be there, and able to take what they are given.
    void CheckFields(const JsonReader& fields) const override;
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    [[noreturn]] void Fail(std::string_view kind, std::string_view name) const;
    void MakeValues();
    size_t IndexOf(std::string_view name, AnimatorController::Kind kind) const;
    void Set(std::string_view name, AnimatorController::Kind kind, float value);
    void Enter(size_t state, float fade);
    bool Allows(const AnimatorController::Transition& transition) const;
    void TakeTransition();
    void Bind(const Clip& clip);
    Target& TargetAt(const std::string& path);
    static void Show(Target& target, const Pose& pose);

    Asset<AnimatorController> _controller;
    bool _unscaledTime = false;

    std::map<std::string, Asset<Clip>, std::less<>> _overrides;
    std::vector<Value> _values;
    std::vector<Target> _targets;
    size_t _state = 0;
    // Whether the targets know their motions in the state's clip.
    bool _isBound = false;
    double _elapsed = 0;
    float _fade = 0;
    float _faded = 0;
    ENGINE_FIELDS(Animator, Component, _controller, _unscaledTime);
};

void RegisterAnimationComponents(ComponentTypes& types);

}  // namespace engine
