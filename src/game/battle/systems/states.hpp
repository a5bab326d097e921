#pragma once

#include "game/battle/systems/battle_system.hpp"

namespace game {

// Gives each character the highest state that was asked for it, unless it is in a final one.
class SwitchStateSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;
};

// The spell of the enemy's plain attack, whose projectile it throws (enemy_states.cpp).
SpellId PlainAttackOf(EnemyId id);

constexpr bool IsFinal(StateType state) {
    return state == StateType::RunAway || state == StateType::Dead;
}

// A state that lasts for a time, for the characters of a query. It knows its first run by the absence
// of the state's record in Timers.
template <auto Characters, StateType State, auto Timers>
class TimedState : public BattleSystem {
public:
    using BattleSystem::BattleSystem;

    void Run() override {
        auto& timers = _aspect.*Timers;
        for (const Entity character : _aspect.*Characters) {
            if (_aspect.StateOf(character) != State) continue;
            const bool isFirstRun = !timers.Has(character);
            float& timer = timers.GetOrAdd(character).Timer;
            if (isFirstRun) {
                timer = Begin(character);
                continue;
            }
            timer -= _time.Delta();
            Continue(character);
            if constexpr (IsFinal(State)) {
                if (timer < 0) End(character);
            } else if (timer <= 0 && MayEnd(character)) {
                timers.Del(character);
                End(character);
            }
        }
    }

private:
    // Starts the state and tells how long it lasts.
    virtual float Begin(Entity character) = 0;
    // Every later run.
    virtual void Continue(Entity) {}
    // Asked in every run once the time is up.
    virtual bool MayEnd(Entity) { return true; }
    virtual void End(Entity character) = 0;
};

// The attack animation up to its hit.
template <auto Characters>
class WindUp : public TimedState<Characters, StateType::StartAttack, &GameAspect::StartAttack> {
public:
    using WindUp::TimedState::TimedState;

protected:
    // Plays the attack over this duration and tells the time to its hit.
    float PlayAttack(Entity character, float duration, SpellId spell) {
        AttackTimers& timers = this->_aspect.AttackTimers.Get(character);
        timers.BeforeHit = this->_aspect.ViewOf(character).PlayAttack(duration, spell);
        timers.AfterHit = duration - timers.BeforeHit;
        return timers.BeforeHit;
    }

private:
    void End(Entity character) override { this->_aspect.RequestState(character, StateType::MakeAttack); }
};

// A stun, after which the character takes up what it was doing.
template <auto Characters>
class Stun : public TimedState<Characters, StateType::Disable, &GameAspect::Disable> {
public:
    using Stun::TimedState::TimedState;

private:
    float Begin(Entity character) override {
        GameAspect& aspect = this->_aspect;
        aspect.ViewOf(character).PlayDisable();
        aspect.Disable.Get(character).StartAnimation = true;
        return aspect.CurrentStates.Get(character).DurationValue;
    }

    void End(Entity character) override {
        GameAspect& aspect = this->_aspect;
        aspect.ViewOf(character).StopDisable();
        aspect.RequestState(character, aspect.InterruptedStates.GetOrAdd(character).State);
    }
};

}  // namespace game
