#pragma once

#include <functional>
#include <string_view>

#include "playtest/player_habits.hpp"

namespace engine {
class Object;
}

namespace game {
class BattleMediator;
class GameAspect;
}  // namespace game

namespace test {

class Playtest;

// Plays the game as a careful person would. It may read all of the game's state, but it acts only by
// tapping what a finger could reach, and never faster than its pace.
//
// Each screen has a step of its own, which makes at most one tap and tells whether it has dealt with
// this turn. A derived player overrides the steps that it takes differently.
class AutoPlayer {
public:
    // The pace is the time in seconds from one tap to the next.
    explicit AutoPlayer(Playtest& game, float pace = 0.25f) : AutoPlayer(game, PlayerHabits{.TapEvery = pace}) {}
    AutoPlayer(Playtest& game, const PlayerHabits& habits) : _game(game), _habits(habits) {}
    virtual ~AutoPlayer() = default;

    // One turn: taps one control or none, and lets the rest of the pace go by.
    void Act();
    void Play(float seconds);
    // Takes turns until the condition holds; false if it does not within the time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 900);
    // For how many seconds it has been waiting for the mana of its next rune.
    float ManaWait() const { return _manaWait; }

protected:
    // Comes before every screen: taps where the tutorial's hand points.
    virtual bool ActOnOverlay();
    // Presses Play.
    virtual bool ActInMenu();
    // Takes the boon that helps most.
    virtual bool ActOnBoons(const game::BattleMediator& screen, const game::GameAspect& battle);
    // Enters the next rune of the best spell, or casts it.
    virtual bool ActInFight(const game::BattleMediator& screen, const game::GameAspect& battle);
    // Presses End.
    virtual bool ActOnResult();

    // Each taps the control if a finger can reach it now, and tells whether it did.
    bool TryTap(std::string_view name);
    bool TryTap(const engine::Object& control);

    Playtest& _game;
    const PlayerHabits _habits;

private:
    bool ActInBattle();

    float _manaWait = 0;
    float _timeAtCards = 0;
};

}  // namespace test
