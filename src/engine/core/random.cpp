/*
 * Builds the ranges on Next, which moves the state one step per call, so the order of calls
 * decides the numbers.
 */
#include "engine/core/random.hpp"

#include <cmath>

namespace engine {

// SplitMix64.
uint32_t Random::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return uint32_t((bits ^ (bits >> 31)) >> 32);
}

float Random::Range(float min, float max) {
    constexpr uint32_t Steps = (1 << 24) - 1;
    return std::lerp(min, max, float(Next() >> 8) / float(Steps));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = uint64_t(int64_t(max) - min);
    // Scales the draw to the span: for 10 to 16, a draw of 0x80000000 gives offset 3, so 13.
    return int(min + int64_t(Next() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly over the area instead of crowding the centre.
    const float radius = std::sqrt(Range(0.f, 1.f));
    const float angle = Range(0.f, 2 * Pi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace engine
