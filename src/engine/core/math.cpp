/*
 * Parses and blends colours, converts floats to int, compares with tolerance and builds rotations.
 * The float rounding functions all end in ToInt, so it alone decides what not-a-number and
 * out-of-range values become.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A lone "#" passes this check, as do too many digits; the switch on the length turns both
    // away.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;

    // Dividing by the mask makes the highest digit exactly 1: "#F80" gives 15/15, 8/15 and 0/15.
    const auto channel = [bits](int shift, uint32_t mask) { return float((bits >> shift) & mask) / float(mask); };
    switch (text.size()) {
        case 3: return Color{channel(8, 0xF), channel(4, 0xF), channel(0, 0xF)};
        case 6: return Color{channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF)};
        case 8: return Color{channel(24, 0xFF), channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF)};
        default: return std::nullopt;
    }
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // the other sign is nearer.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

int ToInt(double value) {
    // Clamping would let not-a-number through, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return int(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // Without the floor two zeros would get a tolerance of 0, and 0 < 0 is false.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

}  // namespace engine
