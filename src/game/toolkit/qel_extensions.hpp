#pragma once

#include <functional>
#include <string>

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Text;
}

namespace game {

// The object's component of type T, added when it has none.
template <class T>
T& GetOrAdd(engine::Object& object) {
    T* component = object.FindComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

// Small operations on scene objects, texts, numbers and vectors.
namespace QelExtensions {

void Activate(engine::Object& object);
void Activate(engine::Component& component);
void Deactivate(engine::Object& object);
void Deactivate(engine::Component& component);
// Stops the children's tweens and destroys them, at the end of the frame unless `immediate`.
void DestroyChildren(engine::Object& parent, bool immediate = false);
void Stop(engine::TaskHandle& routine);

// 9999 stays as it is, 12345 gives "12K" and 1234567 "1M".
std::string ToShortString(int value);

// These three run on unscaled time.
engine::Tween FadeText(engine::Text& text, float value, float duration);
engine::Tween BounceLoop(engine::Object& object, float duration, float bounceValue);
engine::Tween ResetScaleTo1(engine::Object& object, float duration);

// Between the ground plane and space.
engine::Vec2 ToXZVector2(engine::Vec3 vector);
engine::Vec3 ToXZVector3(engine::Vec2 vector);
engine::Vec3 ToXZVector3(engine::Vec3 vector);
engine::Vec3 XZOnly(engine::Vec3 vector);

// Any element of a list or an array, or the default value when it is empty.
template <class List>
auto GetRandomElement(const List& list, engine::Random& random) {
    using Element = std::remove_cvref_t<decltype(list[0])>;
    return std::empty(list) ? Element{} : list[random.Range(0, int(std::size(list)))];
}
template <class T>
T Random(const std::vector<T>& list, engine::Random& random) {
    return GetRandomElement(list, random);
}

// A range is the pair (min, max).
int RandomIntValue(glm::ivec2 range, bool includeMax, engine::Random& random);
int RandomIntValue(engine::Vec2 range, engine::Random& random);
float RandomValue(glm::ivec2 range, engine::Random& random);
float RandomValue(engine::Vec2 range, engine::Random& random);

// Calls the action on the value, if the action is set and the condition holds, and gives the value back.
template <class T>
T& With(T& value, const std::type_identity_t<std::function<void(T&)>>& action, bool condition = true) {
    if (action && condition) action(value);
    return value;
}
template <class T, std::predicate<T&> Condition>
T& With(T& value, const std::type_identity_t<std::function<void(T&)>>& action, Condition condition) {
    return With(value, action, bool(condition(value)));
}

// 1 when positive, else -1.
float Sign(float value);
bool IsEven(int value);
void Clamp(float& value, float min, float max);
bool Contains(uint32_t layerMask, int layer);

// A position, given as such or as the object that stands there.
struct Place : engine::Vec3 {
    Place(engine::Vec3 position) : engine::Vec3(position) {}
    Place(const engine::Object& object) : engine::Vec3(object.Position()) {}
};

// These turn the object's forward axis, +z, toward the target; the soft ones by one frame's worth.
void HorizontalLookAt(engine::Object& object, Place target);
void HorizontalSoftLookAt(engine::Object& object, Place target, float rotationSpeed);
void SoftLookAt(engine::Object& object, Place target, float rotationSpeed);

float DistanceTo(Place from, Place to);
float SqrDistanceTo(Place from, Place to);
// The dot product of the origin's forward direction with the level direction to the target.
float Dot(const engine::Object& origin, Place target);

// Whether whatever walks to a destination is within its stopping distance of the target.
template <class Agent>
bool IsReached(const Agent& agent, Place target) {
    return DistanceTo(agent.Position(), target) <= agent.StoppingDistance();
}
template <class Agent>
bool IsReached(const Agent& agent) {
    return IsReached(agent, agent.Destination());
}

// About the box of borderX by borderZ on the ground around the centre.
bool IsIntersection(engine::Vec3 point, engine::Vec3 center, float borderX, float borderZ);
engine::Vec3 GenerateRandomPosition(engine::Vec3 center, float borderX, float borderZ, engine::Random& random);

}  // namespace QelExtensions
}  // namespace game
