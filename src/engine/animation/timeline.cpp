/*
 * Reads keyframes and events from JSON, samples keys into poses and plays animations on. TimeAt
 * turns a running count of seconds into a time within the animation, while Advance moves that
 * count and collects the events it passes. Sampling and playing rely on what the readers enforce:
 * keys in the order of time and a duration above zero.
 */
#include "engine/animation/timeline.hpp"

#include <cmath>

namespace engine {

template <class T>
static void ReadJson(const JsonReader& json, Timeline<T>& timeline) {
    for (size_t i = 0; i < json.Size(); ++i) {
        const JsonReader item = json.Item(i);
        typename Timeline<T>::Key key{.Time = item.Item(0).Float(), .Value = item.Item(1).As<T>()};
        size_t next = 2;
        // A number in third place is y, so [0, 3, 4] ends with y = 4; anything else there is read
        // as the ease.
        if constexpr (std::is_same_v<T, Vec2>) {
            if (item.Size() > next && item.Item(next).IsNumber()) key.Value.y = item.Item(next++).Float();
        }
        if (item.Size() > next) ReadJson(item.Item(next++), key.Ease);
        if (item.Size() > next) item.Fail("a key is [time, values..., ease]");
        // Equal times are accepted: At then holds the later key from that moment, which makes a
        // jump.
        if (timeline && key.Time < timeline.Keys.back().Time) item.Fail("the keys must be in the order of time");
        timeline.Keys.push_back(key);
    }
}

void ReadJson(const JsonReader& json, Motion& motion) {
    json.AllowOnly({"move", "rotate", "scale", "alpha", "color", "sprite", "active"});
    json.Read("move", motion.Move);
    json.Read("rotate", motion.Rotate);
    json.Read("scale", motion.Scale);
    json.Read("alpha", motion.Alpha);
    json.Read("color", motion.Tint);
    json.Read("sprite", motion.Picture);
    json.Read("active", motion.Active);
}

Pose Motion::At(float time, const Pose& rest) const {
    // Opacity comes from Alpha or the rest pose, not from the colour's keys.
    return {Move.At(time, rest.Move),       Rotate.At(time, rest.Rotate),
            Scale.At(time, rest.Scale),     Tint.At(time, rest.Tint).WithAlpha(Clamp01(Alpha.At(time, rest.Tint.A))),
            Picture.At(time, rest.Picture), Active.At(time, rest.Active)};
}

Pose Lerp(const Pose& from, const Pose& to, float t) {
    // The shorter way round, so that a spin is not unwound.
    const float turn = std::remainder(to.Rotate - from.Rotate, 360.f);
    // From 350 to 10 degrees the turn is 20, not -340, so halfway gives 10 - 20 * 0.5 = 0.
    return {Lerp(from.Move, to.Move, t),
            to.Rotate - turn * (1 - t),
            Lerp(from.Scale, to.Scale, t),
            Lerp(from.Tint, to.Tint, t),
            to.Picture,
            to.Active};
}

std::optional<float> Animation::EventTime(std::string_view name) const {
    const auto found = std::ranges::find(Events, name, &AnimationEvent::Name);
    return found == Events.end() ? std::nullopt : std::optional(found->Time);
}

float Animation::TimeAt(double elapsed, bool loop) const {
    return float(loop ? std::fmod(elapsed, Duration) : std::min<double>(elapsed, Duration));
}

void Animation::Advance(double& elapsed, float seconds, bool loop, std::vector<std::string>& passed) const {
    // An animation that is asked to last no time at all has an infinite speed.
    constexpr float LongestStep = 60;
    if (!(seconds > 0)) return;
    const double from = elapsed;
    elapsed += std::min(seconds, LongestStep);
    if (Events.empty()) return;

    // The count is not wrapped, so dividing it gives the pass: with a duration of 2, a step from
    // 1.8 to 2.8 covers passes 0 and 1 and raises an event at 0.5 once, at 2.5.
    const double lastPass = loop ? std::floor(elapsed / Duration) : 0;
    for (double pass = loop ? std::floor(from / Duration) : 0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : Events) {
            const double time = pass * Duration + event.Time;
            // Open at the start and closed at the end, so an event on the border of two steps is
            // not raised twice. A start at 0 includes its own moment, or an event at 0 would be
            // missed.
            if ((time > from || from == 0) && time <= elapsed) passed.push_back(event.Name);
        }
    }
}

void Animation::ReadDurationAndEvents(const JsonReader& json) {
    Duration = json.Field("duration").Float();
    // A loop raises its events for every pass, so a vanishingly short one would hang the frame.
    constexpr float Shortest = 0.001f;
    if (Duration < Shortest) json.Field("duration").Fail("must be at least a millisecond");
    ForEachItem(json, "events", [this](const JsonReader& item) {
        Events.push_back({item.Item(0).Float(), item.Item(1).Text()});
        if (Events.back().Time < 0 || Events.back().Time > Duration) item.Fail("lies outside the animation");
    });
    // Stable, so events at the same time are raised in the order of the data.
    std::ranges::stable_sort(Events, {}, &AnimationEvent::Time);
}

}  // namespace engine
