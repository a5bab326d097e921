#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class Clock;
class Log;
class Object;
class Random;

// How a rotation shake moves.
struct Shake {
    // The largest turn about each axis, in degrees.
    Vec3 Strength{90};
    // Swings a second.
    int Vibrato = 10;
    // How far, in degrees, a swing may stray from going straight back.
    float Randomness = 90;
    bool FadeOut = true;
    // Strays to one side only, which looks rounder.
    bool Harmonic = false;
};

// Makes and runs the tweens. A tween takes its start value when it starts, runs on game time with
// an OutQuad ease unless told otherwise, and always ends with its target.
//
//     tweens.Sequence(button).Append(tweens.Scale(button, 0.6f, 0.1f)).Append(tweens.Scale(button, 1, 0.1f));
class Tweens {
public:
    Tweens(const Clock& clock, Log& log, Random& random);

    // Any value that Lerp can blend.
    template <class Get, class Set, class T>
    Tween To(const Tracked& target, Get get, Set set, T end, float duration) {
        return Make(target, duration, [=] {
            return [=, start = T(get())](float progress) { set(progress == 1 ? end : Lerp(start, end, progress)); };
        });
    }

    // To a position in the world.
    Tween Move(Object& object, Vec3 position, float duration);
    Tween MoveLocalY(Object& object, float y, float duration);
    Tween Resize(Object& object, Vec2 sizeDelta, float duration);
    Tween Scale(Object& object, Vec3 scale, float duration);
    Tween Scale(Object& object, float scale, float duration) { return Scale(object, Vec3(scale), duration); }
    // From where the object is, through the points in the world, along a Catmull-Rom curve at an even speed.
    Tween Path(Object& object, std::vector<Vec3> points, float duration, int samplesPerSegment = 10);
    // Ends at the local rotation at which it began.
    Tween ShakeRotation(Object& object, float duration, const Shake& shake);

    // Whatever has Alpha() and SetAlpha().
    template <class T>
    Tween Fade(T& target, float alpha, float duration) {
        return To(
            target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
            duration);
    }

    // Whatever has GetColor() and SetColor().
    template <class T>
    Tween Tint(T& target, Color color, float duration) {
        return To(
            target, [&target] { return target.GetColor(); }, [&target](Color value) { target.SetColor(value); }, color,
            duration);
    }

    // An empty sequence that ends with its owner. Kill by target passes over it; its handle kills it.
    Tween Sequence(const Tracked& owner);

    // Ends the tweens of this target where they stand.
    void Kill(const Tracked& target);
    size_t ActiveCount() const;

    // Advances every tween by the frame's time. One made in this frame only shows its beginning.
    void Update();

private:
    Tween Make(const Tracked& target, float duration, std::function<std::function<void(float)>()> prepare);
    detail::TweenState& Begin();

    const Clock& _clock;
    Log& _log;
    Random& _random;
    std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

}  // namespace engine
