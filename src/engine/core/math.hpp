#pragma once

#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// x is right and y is up, on the screen as in the world.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

// A colour with straight alpha, each channel from 0 to 1. White by default, so that it tints nothing.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;

    // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Clear{0, 0, 0, 0};

// An upright rectangle.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

// From `from` at 0 to `to` at 1, and on beyond both.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);
// The normalised blend, the shorter way round.
Quat Lerp(const Quat& from, const Quat& to, float t);

// Clamps to [0, 1]; not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// Cuts toward zero and stops at the ends of int; not-a-number gives 0.
int ToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);
// Halves go to the even neighbour.
int RoundToInt(float value);

// Equal but for rounding.
bool Approximately(float a, float b);
// The squared length is below 1e-10.
bool IsZero(Vec3 vector);

// The rotation by these angles, in degrees, about z (anticlockwise on the screen), then x, then y.
Quat Euler(Vec3 degrees);

}  // namespace engine
