#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.hpp"
#include "engine/core/json.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// One value over time. In JSON it is a list of keys, each [time, values..., ease].
template <class T>
struct Timeline {
    struct Key {
        float Time = 0;
        T Value{};
        // The way to this key.
        engine::Ease Ease = Ease::InOutSine;
    };
    std::vector<Key> Keys;

    explicit operator bool() const { return !Keys.empty(); }

    // The first and the last key hold beyond their times. Without keys the value is `rest`.
    T At(float time, const T& rest) const {
        if (Keys.empty()) return rest;
        const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
        if (next == Keys.begin()) return next->Value;
        const Key& last = next[-1];
        if constexpr (!std::is_same_v<T, Sprite> && !std::is_same_v<T, bool>) {
            if (next != Keys.end()) {
                return Lerp(last.Value, next->Value,
                            Evaluate(next->Ease, (time - last.Time) / (next->Time - last.Time)));
            }
        }
        return last.Value;
    }
};

// The state of one animated thing: a bone, a slot or a scene object.
struct Pose {
    // Offsets from the rest placement, and a factor on it.
    Vec2 Move{0};
    float Rotate = 0;
    Vec2 Scale{1};

    Color Tint;
    Sprite Picture;
    bool Active = true;
};

// What cannot be blended is taken from `to` at once.
Pose Lerp(const Pose& from, const Pose& to, float t);

// The timelines of one animated thing.
struct Motion {
    Timeline<Vec2> Move;
    Timeline<float> Rotate;
    Timeline<Vec2> Scale;
    Timeline<float> Alpha;
    Timeline<Color> Tint;
    Timeline<Sprite> Picture;
    Timeline<bool> Active;

    // What has no timeline stays as in `rest`.
    Pose At(float time, const Pose& rest) const;
};

void ReadJson(const JsonReader& json, Motion& motion);

struct AnimationEvent {
    float Time = 0;
    std::string Name;
};

// What a skeleton's animation and a clip have in common: a length in seconds, and named moments.
struct Animation {
    std::string Name;
    float Duration = 0;
    std::vector<AnimationEvent> Events;

    // The time of the first event of this name.
    std::optional<float> EventTime(std::string_view name) const;
    // Where it stands after playing for `elapsed` seconds.
    float TimeAt(double elapsed, bool loop) const;
    // Plays on by `seconds` and adds the events that it passes. It never runs backwards.
    void Advance(double& elapsed, float seconds, bool loop, std::vector<std::string>& passed) const;

    void ReadDurationAndEvents(const JsonReader& json);
};

}  // namespace engine
