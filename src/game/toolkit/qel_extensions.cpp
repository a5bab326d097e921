/*
 * Small operations on scene objects, tweens, numbers and ground-plane vectors, where the ground is
 * x and z and y is height. The look-at functions build a direction to the target and pass it to
 * TurnToward, which blends the object's rotation toward LookRotation; the soft ones get their
 * share of the turn from FrameShare. The distance, random and vector helpers build on one another
 * in the same way.
 */
#include "game/toolkit/qel_extensions.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"

namespace game::QelExtensions {

using engine::Object;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 Forward{0, 0, 1};

// Without roll.
engine::Quat LookRotation(Vec3 direction) {
    // Pitch is negative when looking up: direction (0, 1, 1) gives a pitch of -45 degrees and a
    // yaw of 0.
    const float pitch = std::atan2(-direction.y, glm::length(ToXZVector2(direction)));
    return engine::Euler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

void TurnToward(Object& object, Vec3 direction, float share) {
    // A zero direction has no angle, so the object keeps its rotation.
    if (engine::IsZero(direction)) return;
    // The share is clamped because a long frame or a high speed can push it above 1, which would
    // overshoot the target.
    object.SetRotation(engine::Lerp(object.Rotation(), LookRotation(direction), engine::Clamp01(share)));
}

// A delta of 0.02 s at speed 5 turns the object by a tenth of what remains, so the turn slows as
// it nears the target.
float FrameShare(const Object& object, float speed) {
    return object.GetContext().Use<engine::Clock>().Delta() * speed;
}

}  // namespace

void Activate(Object& object) {
    object.SetActive(true);
}

void Activate(engine::Component& component) {
    Activate(component.GetObject());
}

void Deactivate(Object& object) {
    object.SetActive(false);
}

void Deactivate(engine::Component& component) {
    Deactivate(component.GetObject());
}

void DestroyChildren(Object& parent, bool immediate) {
    auto& tweens = parent.GetContext().Use<Tweens>();
    // Runs from the last child down, so that a child leaving the list during the loop doesn't
    // shift the ones still to come.
    for (size_t i = parent.Children().size(); i-- > 0;) {
        Object& child = *parent.Children().at(i);
        // Comes before the destruction, so that no tween is left running on a destroyed child.
        tweens.Kill(child);
        immediate ? child.DestroyImmediate() : child.Destroy();
    }
}

void Stop(engine::TaskHandle& routine) {
    routine.Stop();
}

std::string ToShortString(int value) {
    // An int ends in the billions.
    constexpr const char* Suffixes[] = {"", "K", "M", "B"};
    const std::string digits = std::to_string(value);
    if (value < 10000) return digits;
    // 12345 has five digits, so (5 - 1) / 3 = 1 group is cut, leaving "12" and "K". Digits are
    // dropped, not rounded: 19999 gives "19K". Negative numbers have already returned in full.
    const size_t groups = (digits.size() - 1) / 3;
    return digits.substr(0, digits.size() - 3 * groups) + Suffixes[groups];
}

engine::Tween FadeText(engine::Text& text, float value, float duration) {
    return text.Use<Tweens>().Fade(text, value, duration).Unscaled();
}

// The far end of the bounce is worked out once, from the scale at the time of the call, and the
// loop runs until it is stopped.
engine::Tween BounceLoop(Object& object, float duration, float bounceValue) {
    return object.GetContext()
        .Use<Tweens>()
        .Scale(object, object.LocalScale() * bounceValue, duration)
        .SetLoops(engine::Forever, engine::LoopType::Yoyo)
        .Unscaled();
}

engine::Tween ResetScaleTo1(Object& object, float duration) {
    return object.GetContext().Use<Tweens>().Scale(object, 1, duration).Unscaled();
}

Vec2 ToXZVector2(Vec3 vector) {
    return {vector.x, vector.z};
}

Vec3 ToXZVector3(Vec2 vector) {
    return {vector.x, 0, vector.y};
}

Vec3 ToXZVector3(Vec3 vector) {
    return XZOnly(vector);
}

Vec3 XZOnly(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

int RandomIntValue(glm::ivec2 range, bool includeMax, engine::Random& random) {
    // The upper end is exclusive, so includeMax adds one: (1, 3) with it draws from 1, 2 and 3.
    return random.Range(range.x, range.y + includeMax);
}

int RandomIntValue(Vec2 range, engine::Random& random) {
    // Rounds inward so that the result stays within the range: (1.2, 3.8) draws 2 or 3.
    return RandomIntValue({engine::CeilToInt(range.x), engine::FloorToInt(range.y)}, true, random);
}

float RandomValue(glm::ivec2 range, engine::Random& random) {
    return RandomValue(Vec2(range), random);
}

float RandomValue(Vec2 range, engine::Random& random) {
    return random.Range(range.x, range.y);
}

float Sign(float value) {
    return value > 0 ? 1 : -1;
}

bool IsEven(int value) {
    // Holds for negatives too, as -3 % 2 is -1 and not 0.
    return value % 2 == 0;
}

void Clamp(float& value, float min, float max) {
    value = value < min ? min : std::min(value, max);
}

bool Contains(uint32_t layerMask, int layer) {
    // The range is tested first, because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1);
}

void HorizontalLookAt(Object& object, Place target) {
    // Dropping the height keeps the object level; a target straight above or below leaves it as it
    // was.
    TurnToward(object, XZOnly(target - object.Position()), 1);
}

void HorizontalSoftLookAt(Object& object, Place target, float rotationSpeed) {
    TurnToward(object, XZOnly(target - object.Position()), FrameShare(object, rotationSpeed));
}

void SoftLookAt(Object& object, Place target, float rotationSpeed) {
    TurnToward(object, target - object.Position(), FrameShare(object, rotationSpeed));
    // Blending two rotations can bring in roll, so the local rotation is rebuilt from its forward
    // axis alone.
    object.SetLocalRotation(LookRotation(object.LocalRotation() * Forward));
}

float DistanceTo(Place from, Place to) {
    return std::sqrt(SqrDistanceTo(from, to));
}

// Enough for comparing distances, without the square root.
float SqrDistanceTo(Place from, Place to) {
    const Vec3 way = to - from;
    return glm::dot(way, way);
}

float Dot(const Object& origin, Place target) {
    const Vec3 way = XZOnly(target - origin.Position());
    // A target straight above or below gives 0, since normalizing a zero vector would divide by
    // zero.
    return engine::IsZero(way) ? 0 : glm::dot(origin.Rotation() * Forward, glm::normalize(way));
}

bool IsIntersection(Vec3 point, Vec3 center, float borderX, float borderZ) {
    // The borders are full lengths and the edges count: a 4 by 2 box reaches 2 along x and 1 along
    // z from the centre. Height is ignored.
    return std::abs(point.x - center.x) <= borderX / 2 && std::abs(point.z - center.z) <= borderZ / 2;
}

Vec3 GenerateRandomPosition(Vec3 center, float borderX, float borderZ, engine::Random& random) {
    // Halving the whole offset keeps it within the same box; y stays at the centre's height.
    return center + Vec3{random.Range(-borderX, borderX), 0, random.Range(-borderZ, borderZ)} / 2.f;
}

}  // namespace game::QelExtensions
