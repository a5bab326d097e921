#pragma once

// Effects on a character. Duration counts down, and a second effect of a kind replaces the first.
// A Percent is a fraction.

namespace game {

// Blocks one plain attack.
struct Shield {
    int Stack = 0;
};

// Turns one plain attack back on its sender.
struct Mirror {
    int Stack = 0;
    float Duration = 0;
};

// Whoever hits the holder takes the same damage.
struct DamageReturn {
    float Duration = 0;
};

// Proof against the stone stun and poison.
struct Immunity {
    float Duration = 0;
};

// Enemies hold their attacks.
struct Invisible {
    float Duration = 0;
};

// Lowers the damage taken.
struct ArmorBuff {
    float Percent = 0;
    float Duration = 0;
};

// Raises the damage taken.
struct ArmorPearce {
    float Percent = 0;
    float Duration = 0;
};

// Lengthens an enemy's attack and reload.
struct DurationCurse {
    float Percent = 0;
    float Duration = 0;
};

// Lengthens an enemy's attack and reload by Percent; multiplies the mage's by it.
struct SlowDownAttack {
    float Percent = 0;
    float Duration = 0;
};

// TickTime is the time to the next tick, TickTimeValue the time between ticks.
struct PeriodicDamage {
    float Damage = 0;
    float TickTime = 0;
    float TickTimeValue = 0;
    float Duration = 0;
};

struct PeriodicHealing {
    float Value = 0;
    float TickTime = 0;
    float TickTimeValue = 0;
    float Duration = 0;
};

// Is used up before health is.
struct TemporaryHealth {
    float Amount = 0;
    float Duration = 0;
};

}  // namespace game
