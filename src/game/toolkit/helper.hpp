#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/random.hpp"

namespace engine {
class Camera;
class Context;
class Object;
}  // namespace engine

namespace game {

// Anything that can be picked by weight.
template <class T>
concept IHasWeight = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<float>;
};

// Small functions that the whole game shares.
namespace Helper {

// The main camera; there must be one.
engine::Camera& Camera(engine::Context& context);

// Routines that wait and then call the action, if it is set.
engine::Routine WaitCoroutine(float duration, std::function<void()> action);
engine::Routine WaitScaledTime(float duration, std::function<void()> finished);
engine::Routine WaitRealTime(float duration, std::function<void()> finished);
engine::Routine WaitFrame(std::function<void()> finished);

// The point of the quadratic Bézier curve at t.
engine::Vec3 CalculateBezierPoint(float t, engine::Vec3 origin, engine::Vec3 control, engine::Vec3 target);

template <class T>
float WeightOf(const T& item) {
    if constexpr (IHasWeight<T>) {
        return item.Weight();
    } else {
        return item->Weight();
    }
}

// The item on which a draw between 0 and the total weight lands. A boundary belongs to the later item.
template <class T>
const T& PickByWeight(const std::vector<T>& items, float draw) {
    if (items.empty()) throw std::out_of_range("There is nothing to pick from");
    size_t next = 0;
    while (draw >= 0 && next < items.size()) draw -= WeightOf(items[next++]);
    return items[next > 0 ? next - 1 : 0];
}

// A weighted random pick among items, or pointers to items, that have a Weight().
template <class T>
const T& GetRandomWithWeights(const std::vector<T>& items, engine::Random& random) {
    float total = 0;
    for (const T& item : items) total += WeightOf(item);
    return PickByWeight(items, random.Range(0.f, total));
}

// The elements in a random order.
template <class Range>
auto Randomize(const Range& range, engine::Random& random) {
    std::vector<typename Range::value_type> items(range.begin(), range.end());
    for (int i = int(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.Range(0, i + 1)]);
    return items;
}

// Appends the item unless the list holds it; true when appended.
template <class T>
bool TryAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// Removes the item's first occurrence; true when there was one.
template <class T>
bool TryRemove(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Every value of the enumeration, ascending.
template <engine::DescribedEnum E>
std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (const engine::EnumMember& member : engine::EnumMembers<E>()) values.push_back(E(member.Value));
    std::sort(values.begin(), values.end());
    return values;
}

// A float as the game's texts show it: seven significant digits, so that 0.15 x 100 reads 15.
std::string FloatText(float value);
// 12345 gives "12K"; less than nothing gives "0".
std::string MoneyString(int amount);

// A random point on the ground plane within the radius of the target.
engine::Vec3 GetRandomPointOnPlane(const engine::Object& target, float radius, engine::Random& random);
// The position itself when it is in front of the main camera; otherwise moved to just in front of it.
engine::Vec3 CalculateWorldPosition(engine::Context& context, engine::Vec3 position);

float GeometricProgression(float start, float coeff, int degree);
float NiceGeometricProgression(float start, float coeff, int degree, float shift);

bool IsPointerOverUI(engine::Context& context);
// Sizes the rectangle about its pivot.
void SetSize(engine::Object& rect, engine::Vec2 size);

}  // namespace Helper
}  // namespace game
