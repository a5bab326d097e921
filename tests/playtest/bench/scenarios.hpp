#pragma once

#include <string>

namespace test {

class Playtest;
class TimedGame;

// The activities that have figures of their own. Those that start with Idle are screens left alone.
inline constexpr char Fighting[] = "the busiest fight";
inline constexpr char Scrolling[] = "scrolling the spells";
inline constexpr char Idle[] = "idle: ";

// Three enemies that cannot die, under fire storms, poison and fireballs, against a mage who wears
// his effects and enters runes, while coins fly.
class BusiestFight {
public:
    // Walks into it from the menu.
    explicit BusiestFight(Playtest& game);

    // Gives the next frame its share of spells, taps and coins; the caller runs that frame.
    void Stoke();

private:
    Playtest& _game;
    int _frame = 0;
};

// Each takes a game that has not run yet, and plays the same frames every time.

// The first minutes of a new player: lessons, battles, results and the first purchases.
void PlayFirstMinutes(TimedGame& game);
// Every tab, spell page and window of the menu, with purchases and a chest.
void TourMenu(TimedGame& game);
// The busiest fight, then every enemy's entrance and every spell.
void TourBattle(TimedGame& game);

// Starts with the tutorial done and runs to the menu.
void EnterMenu(Playtest& game);

}  // namespace test
