#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace test {

class Playtest;

struct MonkeyReport {
    uint64_t Seed = 0;
    // Game time in seconds: the monkey's, and that of the automatic player's rescues.
    double MonkeyTime = 0;
    double RescueTime = 0;
    int Actions = 0;
    int Restarts = 0;
    int Rescues = 0;
    // The first logged error or the dead end at which it stopped, and the last things that it did.
    std::string Failure;
    std::string LastActions;

    // As "name: value" lines.
    void Print(std::ostream& out) const;
};

// Mistreats the game at random for so many seconds of game time. At the end, and now and then before, since a
// restart would hide a dead end, the automatic player has to find its way from there to the end of a battle.
MonkeyReport RunMonkey(Playtest& game, float seconds);

}  // namespace test
