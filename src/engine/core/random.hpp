#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// The game's seeded random source. One seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    // From min to max, both possible.
    float Range(float min, float max);
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    uint32_t Next();

    uint64_t _state;
};

}  // namespace engine
