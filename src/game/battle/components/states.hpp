#pragma once

#include <vector>

#include "engine/core/math.hpp"

// What a character is doing. A state's timer record is added in its first run and removed when it has run
// out; a switch of state leaves it alone, so an interrupted state goes on where it stopped.

namespace game {

// Of the requests of one run the highest wins. RunAway and Dead are final.
enum class StateType {
    None = 0,
    Spawn = 5,
    Idle = 10,
    // The attack animation up to the hit.
    StartAttack = 30,
    // The hit, and the rest of the animation.
    MakeAttack = 33,
    Reload = 35,
    ChannelSpell = 40,
    // Walking to the next room.
    Move = 50,
    RunAway = 60,
    // Stunned.
    Disable = 70,
    Dead = 100,
};

struct CurrentState {
    StateType State = StateType::None;
    // The duration that came with the last switch that had one: the stun time.
    float DurationValue = 0;
};

// The requests since the last switch.
struct NextState {
    std::vector<StateType> States;
    float ExternalDuration = -1;

    void Reset() {
        States.clear();
        ExternalDuration = -1;
    }
};

// The state to go back to after a stun.
struct InterruptedState {
    StateType State = StateType::None;
};

struct StartAttack {
    float Timer = 0;
};

struct MakeAttack {
    float Timer = 0;
};

struct ReloadAttack {
    float Timer = 0;
};

struct ChannelSpell {
    float Timer = 0;
};

// The timer of both final states.
struct Death {
    float Timer = 0;
};

// A character's stun; on a transfer, the stun that it brings.
struct Disable {
    float Timer = 0;
    bool StartAnimation = false;
};

// An enemy's entrance.
struct Spawn {
    engine::Vec3 TargetScale{0};
    engine::Vec3 TargetPosition{0};
    engine::Vec3 StartPosition{0};
    engine::Vec3 ControlPosition{0};
    engine::Quat TargetRotation = engine::NoRotation;
    engine::Quat StartRotation = engine::NoRotation;
    float Duration = 0;
    float Timer = 0;
};

// The mage's run animation is playing.
struct StartMove {};

}  // namespace game
