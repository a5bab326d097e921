/*
 * Plays clips on the objects at and below an Animator by running its controller's states over a
 * list of parameter values. Setters write the values; each LateUpdate then takes at most one
 * transition, binds the state's clip to its targets if that is still to be done, moves the clip's
 * time on, writes the blended poses and raises the events. Enter only marks the binding as stale
 * and leaves the rest to the next LateUpdate. The values keep the order of the controller's
 * Parameters, whose indexes the conditions, speeds and resets use.
 */
#include "engine/animation/animator.hpp"

#include <fmt/core.h>

#include "engine/core/clock.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

using Kind = AnimatorController::Kind;

template <class Interface>
Ref<Interface> FindOn(const Object& object) {
    Interface* found = object.FindComponent<Interface>();
    return found ? Ref<Interface>(*found, dynamic_cast<Component&>(*found).Life()) : nullptr;
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, Kind::Bool, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, Kind::Float, value);
}

// Stored as 1, which a condition with the bare name compares with, and back at 0 once a transition
// uses it.
void Animator::SetTrigger(std::string_view name) {
    Set(name, Kind::Trigger, 1);
}

bool Animator::GetBool(std::string_view name) const {
    return _values.at(IndexOf(name, Kind::Bool)).Number != 0;
}

float Animator::GetFloat(std::string_view name) const {
    return _values.at(IndexOf(name, Kind::Float)).Number;
}

bool Animator::HasParameter(std::string_view name, Kind kind) const {
    if (!_controller) return false;
    const auto& parameters = _controller->Parameters;
    const auto found = std::ranges::find(parameters, name, &AnimatorController::Parameter::Name);
    return found != parameters.end() && found->Type == kind;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const auto& states = _controller->States;
    const auto found = std::ranges::find(states, state, &AnimatorController::State::Name);
    if (found == states.end()) Fail("state", state);
    Enter(found - states.begin(), seconds);
}

void Animator::SetOverride(std::string_view placeholder, Asset<Clip> clip) {
    if (!Placeholders().contains(placeholder)) Fail("clip", placeholder);
    _overrides[std::string(placeholder)] = std::move(clip);
    // The targets still point at motions of the old clip, so LateUpdate must bind again. The
    // elapsed time is kept: a clip that replaces the playing one goes on from the same moment.
    _isBound = false;
}

const Clip& Animator::GetClip(std::string_view placeholder) const {
    if (const auto found = _overrides.find(placeholder); found != _overrides.end() && found->second) {
        return *found->second;
    }
    const auto found = Placeholders().find(placeholder);
    if (found == Placeholders().end()) Fail("clip", placeholder);
    return *found->second;
}

void Animator::CheckFields(const JsonReader& fields) const {
    if (!_controller) return;
    // Gives the end of the message below, or null if the object suits the motion. TargetAt and
    // Bind demand the same at run time, so a new kind of motion needs its check in both places.
    const auto problemOf = [this](const std::string& path, const Motion& motion) -> const char* {
        const Object* object = GetObject().Find(path);
        if (!object) return "is not there";
        if ((motion.Alpha || motion.Tint) && !object->FindComponent<Tintable>()) return "takes no colour";
        if (motion.Picture && !object->FindComponent<SpriteHolder>()) return "shows no sprite";
        return nullptr;
    };
    for (const auto& [name, clip] : Placeholders()) {
        for (const auto& [path, motion] : clip->Motions) {
            const char* problem = problemOf(path, motion);
            if (!problem) continue;
            fields.Field("controller")
                .Fail(Say("the clip \"{}\" animates \"{}\", which {}", Quote{name}, Quote{path}, problem));
        }
    }
}

void Animator::OnCreate() {
    if (!_controller) throw DataError(GetObject().Path() + ": the Animator has no controller");
    MakeValues();
    // A clip that does not suit the objects should show up now, not when it is first played.
    for (const auto& [name, clip] : Placeholders()) Bind(*clip);
}

void Animator::OnEnable() {
    if (!_controller) return SetEnabled(false);
    // Enter comes before the loop: a parameter that the first state resets ends at its Start, or
    // at 0 if it was set in this frame.
    Enter(0, 0);
    for (size_t i = 0; i < _values.size(); ++i) {
        if (_values[i].SetInFrame != Use<Clock>().Frame()) _values[i].Number = _controller->Parameters[i].Start;
    }
}

void Animator::LateUpdate() {
    TakeTransition();
    const AnimatorController::State& state = _controller->States[_state];
    const Clip& clip = GetClip(state.ClipName);
    if (!std::exchange(_isBound, true)) Bind(clip);

    const float seconds = _unscaledTime ? Use<Clock>().UnscaledDelta() : Use<Clock>().Delta();
    std::vector<std::string> events;
    clip.Advance(_elapsed, seconds * (state.Speed ? _values[*state.Speed].Number : 1), clip.Loop, events);
    // The state's speed does not touch the fade: at speed 2, a step of 0.1 seconds moves the clip
    // by 0.2 and the fade by 0.1.
    _faded += seconds;

    const float time = clip.TimeAt(_elapsed, clip.Loop);
    for (Target& target : _targets) {
        const Pose pose = target.Playing ? target.Playing->At(time, target.Rest) : target.Rest;
        // With a fade of 0.2 seconds and 0.05 gone, the pose lies a quarter of the way from From.
        // A fade of 0 never reaches the division.
        if (target.Item) Show(target, _faded < _fade ? Lerp(target.From, pose, _faded / _fade) : pose);
    }
    for (const std::string& name : events) OnEvent(name);
}

void Animator::Fail(std::string_view kind, std::string_view name) const {
    throw std::out_of_range(fmt::format("{}: the Animator finds no {} \"{}\"", GetObject().Path(), kind, name));
}

void Animator::MakeValues() {
    // Keeps what was set before OnCreate, which calls this again.
    if (!_values.empty()) return;
    for (const auto& parameter : _controller->Parameters) _values.push_back({parameter.Start});
}

size_t Animator::IndexOf(std::string_view name, Kind kind) const {
    const auto& parameters = _controller->Parameters;
    const auto found = std::ranges::find(parameters, name, &AnimatorController::Parameter::Name);
    if (found == parameters.end() || found->Type != kind) Fail(EnumName(kind) + " parameter", name);
    return found - parameters.begin();
}

void Animator::Set(std::string_view name, Kind kind, float value) {
    // Another component's creation step may come before this one's.
    MakeValues();
    _values[IndexOf(name, kind)] = {value, Use<Clock>().Frame()};
}

void Animator::Enter(size_t state, float fade) {
    _state = state;
    _isBound = false;
    _elapsed = 0;
    _fade = fade;
    _faded = 0;
    // Starts at what is on show, so a fade cut short by another goes on from the blended pose
    // without a jump.
    for (Target& target : _targets) target.From = target.Shown;
    for (const size_t parameter : _controller->States[state].Resets) _values[parameter].Number = 0;
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    // A transition with no From skips its own target, or it would restart that state each frame
    // while its conditions hold. One that names its From may lead back to the same state.
    if (transition.From ? *transition.From != _state : transition.To == _state) return false;
    const auto holds = [this](const AnimatorController::Condition& condition) {
        const float value = _values[condition.Parameter].Number;
        if (condition.Comparison == '=') return value == condition.Value;
        return condition.Comparison == '<' ? value < condition.Value : value > condition.Value;
    };
    // No conditions count as met, which leaves the exit time to decide. It counts in clip time:
    // ExitTime 2 with a 0.5-second clip waits until _elapsed is 1.
    return std::ranges::all_of(transition.Conditions, holds) &&
           _elapsed >= transition.ExitTime * GetClip(_controller->States[_state].ClipName).Duration;
}

void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : _controller->Transitions) {
        if (!Allows(transition)) continue;
        for (const AnimatorController::Condition& condition : transition.Conditions) {
            const bool isTrigger = _controller->Parameters[condition.Parameter].Type == Kind::Trigger;
            // Triggers are used up by the transition that is taken; a refused one leaves them as
            // they are.
            if (isTrigger) _values[condition.Parameter].Number = 0;
        }
        return Enter(transition.To, transition.Fade);
    }
}

void Animator::Bind(const Clip& clip) {
    // Cleared first, so that objects missing from this clip return to their rest pose instead of
    // going on with the last clip.
    for (Target& target : _targets) target.Playing = nullptr;
    for (const auto& [path, motion] : clip.Motions) {
        Target& target = TargetAt(path);
        if ((motion.Alpha || motion.Tint) && !target.Tint) Fail("colour on", path);
        if (motion.Picture && !target.Holder) Fail("sprite on", path);
        target.Playing = &motion;
    }
}

Animator::Target& Animator::TargetAt(const std::string& path) {
    Object* object = GetObject().Find(path);
    if (!object) Fail("object", path);
    const auto found = std::ranges::find(_targets, Ref(*object), &Target::Item);
    if (found != _targets.end()) return *found;

    Target target{.Item = *object, .Tint = FindOn<Tintable>(*object), .Holder = FindOn<SpriteHolder>(*object)};
    // Colour, picture and activity are absolute in a pose, so they are read from the object. Move,
    // rotation and scale are relative and stay neutral here; Show reads their base when it needs
    // it.
    if (target.Tint) target.Rest.Tint = target.Tint->GetColor();
    if (target.Holder) target.Rest.Picture = target.Holder->GetSprite();
    target.Rest.Active = object->IsActiveSelf();
    target.From = target.Shown = target.Rest;
    return _targets.emplace_back(std::move(target));
}

// Writes only what has changed, so that the game keeps whatever the clips leave alone.
void Animator::Show(Target& target, const Pose& pose) {
    Object& object = *target.Item;
    const Pose shown = std::exchange(target.Shown, pose);
    if (pose.Move != shown.Move) {
        // The base is read whenever the move leaves 0, so the game may place the object anew in
        // between. From (10, 0), a move of (3, 0) gives (13, 0), and a move of 0 brings back (10,
        // 0).
        if (shown.Move == Vec2(0)) target.RestPosition = object.AnchoredPosition();
        object.SetAnchoredPosition(target.RestPosition + pose.Move);
    }
    if (pose.Rotate != shown.Rotate) {
        if (shown.Rotate == 0) target.RestRotation = object.LocalRotation();
        object.SetLocalRotation(target.RestRotation * Euler({0, 0, pose.Rotate}));
    }
    if (pose.Scale != shown.Scale) {
        if (shown.Scale == Vec2(1)) target.RestScale = object.LocalScale();
        object.SetLocalScale(target.RestScale * Vec3(pose.Scale, 1));
    }
    if (pose.Tint != shown.Tint && target.Tint) {
        const Color now = target.Tint->GetColor();
        // Hue and alpha count apart. If only the alpha goes from 1 to 0.5, an object that the game
        // has coloured red stays red at alpha 0.5.
        const Color hue = pose.Tint.WithAlpha(1) == shown.Tint.WithAlpha(1) ? now : pose.Tint;
        target.Tint->SetColor(hue.WithAlpha(pose.Tint.A == shown.Tint.A ? now.A : pose.Tint.A));
    }
    if (pose.Picture != shown.Picture && target.Holder) target.Holder->SetSprite(pose.Picture);
    if (pose.Active != shown.Active) object.SetActive(pose.Active);
}

}  // namespace engine
