#pragma once

namespace test {

// What kind of player the automatic one is.
struct PlayerHabits {
    // Seconds from one tap to the next.
    float TapEvery = 0.4f;
    // Without it, the player buys only what the tutorial points at.
    bool Spends = true;
    // Casts no recipe outside a lesson, and so buys no spells either.
    bool WildMagicOnly = false;
};

}  // namespace test
