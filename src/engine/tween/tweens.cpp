/*
 * Makes tween states and advances them once per update. Begin registers a state and Make gives it
 * a target, a duration and a prepare function, which runs at the first Seek after the delay and
 * returns the function that shows a progress. Paths and shakes are first turned into a Polyline,
 * which that function then samples. Killing only ends a state; Update is the one place that
 * removes entries, so callbacks can kill or add tweens while it loops.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_state.hpp"

namespace engine {
namespace {

// A value that goes in straight lines from key to key.
class Polyline {
public:
    // Stores running totals, so _ends never decreases. The length given with the first point is
    // ignored.
    void Add(Vec3 point, float length) {
        _points.push_back(point);
        _ends.push_back(_ends.empty() ? 0 : _ends.back() + length);
    }

    Vec3 Last() const { return _points.back(); }

    // With ends 0, 1 and 3, a fraction of 0.5 reaches 1.5, which is 0.25 of the way along the
    // second stretch. The search finds the first end beyond the reach, so stretches of no length
    // are passed over and the divisor is above zero. A fraction of 1 finds none and gives the last
    // point exactly. Needs at least one point.
    Vec3 At(float fraction) const {
        const float reach = Clamp01(fraction) * _ends.back();
        const size_t next = std::ranges::upper_bound(_ends, reach) - _ends.begin();
        if (next == 0 || next == _ends.size()) return Last();
        return Lerp(_points[next - 1], _points[next], (reach - _ends[next - 1]) / (_ends[next] - _ends[next - 1]));
    }

private:
    std::vector<Vec3> _points;
    std::vector<float> _ends;
};

Polyline SampleCurve(const std::vector<Vec3>& points, int samplesPerSegment) {
    // Indexes outside the list repeat the end points, which gives the first and last segments the
    // outer neighbours that the spline needs.
    const auto point = [&](int index) { return points[std::clamp(index, 0, int(points.size()) - 1)]; };
    Polyline line;
    line.Add(points.front(), 0);
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        for (int sample = 1; sample <= samplesPerSegment; ++sample) {
            const float t = float(sample) / float(samplesPerSegment);
            // The last sample is the given point itself, so the curve passes through it without
            // rounding.
            const Vec3 next = sample == samplesPerSegment
                                  ? point(i + 1)
                                  : glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
            line.Add(next, glm::distance(line.Last(), next));
        }
    }
    return line;
}

// The turns of a shake, from rest to rest, each roughly opposite the one before.
Polyline DrawSwings(const Shake& shake, float duration, Random& random) {
    // At least one swing and the way back to rest. Vibrato 10 over 0.5 seconds gives 5 stretches:
    // four swings and the return.
    const int swings = std::max(2, ToInt(float(shake.Vibrato) * duration));
    const auto stray = [&] {
        return glm::radians(random.Range(shake.Harmonic ? 0 : -shake.Randomness, shake.Randomness));
    };
    Polyline line;
    line.Add(Vec3(0), 0);
    float heading = random.Range(0.f, 2 * Pi);
    for (int swing = 0; swing + 1 < swings; ++swing) {
        heading += Pi + stray();
        const float tilt = stray();
        // A vector of length 1, so no axis turns further than its Strength.
        const Vec3 direction(std::cos(heading) * std::cos(tilt), std::sin(heading), std::cos(heading) * std::sin(tilt));
        // With 5 stretches, the four swings fade as 1, 0.8, 0.6 and 0.4.
        const float fade = shake.FadeOut ? 1 - float(swing) / float(swings) : 1;
        // Each stretch has length 1, whatever its angle, so all swings take the same time.
        line.Add(direction * shake.Strength * fade, 1);
    }
    line.Add(Vec3(0), 1);
    return line;
}

// The object is captured by reference; Seek checks that the target is alive before it reads or
// sets the value.
template <class T>
Tween Property(Tweens& tweens, Object& object, T (Object::*get)() const, void (Object::*set)(T), T end,
               float duration) {
    return tweens.To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, end,
        duration);
}

}  // namespace

Tweens::Tweens(const Clock& clock, Log& log, Random& random) : _clock(clock), _log(log), _random(random) {}

Tween Tweens::Move(Object& object, Vec3 position, float duration) {
    return Property(*this, object, &Object::Position, &Object::SetPosition, position, duration);
}

Tween Tweens::MoveLocalY(Object& object, float y, float duration) {
    const auto set = [&object](float value) {
        // Read afresh at each call, so that x and z changed by other code in the meantime are
        // kept.
        const Vec3 position = object.LocalPosition();
        object.SetLocalPosition({position.x, value, position.z});
    };
    return To(
        object, [&object] { return object.LocalPosition().y; }, set, y, duration);
}

Tween Tweens::Resize(Object& object, Vec2 sizeDelta, float duration) {
    return Property(*this, object, &Object::SizeDelta, &Object::SetSizeDelta, sizeDelta, duration);
}

Tween Tweens::Scale(Object& object, Vec3 scale, float duration) {
    return Property(*this, object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween Tweens::Path(Object& object, std::vector<Vec3> points, float duration, int samplesPerSegment) {
    return Make(object, duration, [&object, points = std::move(points), samplesPerSegment]() mutable {
        // Runs when the tween starts, so the path begins where the object is then, not where it
        // was at the call. Prepare runs once, so the position is inserted once.
        points.insert(points.begin(), object.Position());
        return [&object, line = SampleCurve(points, samplesPerSegment)](float progress) {
            object.SetPosition(line.At(progress));
        };
    });
}

Tween Tweens::ShakeRotation(Object& object, float duration, const Shake& shake) {
    // The swings are drawn at the call, the rest rotation is read at the start. The line ends at
    // zero, which leads back to that rotation.
    const auto prepare = [&object, line = DrawSwings(shake, duration, _random)] {
        return [&object, line, rest = object.LocalRotation()](float progress) {
            object.SetLocalRotation(rest * Euler(line.At(progress)));
        };
    };
    return Make(object, duration, prepare).SetEase(Ease::Linear);
}

// The duration stays 0 until steps are added, so a sequence left empty finishes in its first
// update.
Tween Tweens::Sequence(const Tracked& owner) {
    detail::TweenState& state = Begin();
    state.Target = owner.Life();
    state.IsSequence = true;
    return Tween(state);
}

Tween Tweens::Make(const Tracked& target, float duration, std::function<std::function<void(float)>()> prepare) {
    detail::TweenState& state = Begin();
    state.Target = target.Life();
    state.Duration = detail::UsableTime(duration);
    state.Prepare = std::move(prepare);
    return Tween(state);
}

detail::TweenState& Tweens::Begin() {
    // Refers to the state and not to its slot in the vector, so it stays valid when _tweens grows.
    detail::TweenState& state = *_tweens.emplace_back(std::make_shared<detail::TweenState>());
    state.BirthFrame = _clock.Frame();
    return state;
}

void Tweens::Kill(const Tracked& target) {
    for (const auto& tween : _tweens) {
        if (tween->Target == target.Life() && !tween->IsNested && !tween->IsSequence) tween->End();
    }
}

size_t Tweens::ActiveCount() const {
    // Paused tweens count, and a sequence counts as one, whatever its steps.
    return std::ranges::count_if(_tweens, [](const auto& tween) { return !tween->IsNested && !tween->IsOver(); });
}

void Tweens::Update() {
    // Tweens that a callback makes wait for the next update.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenState& tween = *_tweens[i];
        // A nested tween gets its time from its sequence, which shares ownership of it through its
        // steps; the entry here is dropped below.
        if (tween.IsNested || tween.IsPaused) continue;
        if (tween.BirthFrame != _clock.Frame())
            tween.Elapsed += tween.IsUnscaled ? _clock.UnscaledDelta() : _clock.Delta();
        // The tween is its own root here. Ending it when it finishes is what makes its handles
        // inactive for good.
        if (!_log.Guard([&] { tween.Seek(tween.Elapsed, tween); }) || tween.IsFinished) tween.End();
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsNested || tween->IsOver(); });
}

}  // namespace engine
