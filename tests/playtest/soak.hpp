#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>

namespace test {

class Playtest;

// How much is alive in a game that stands idle in its menu.
struct Census {
    size_t HeapBytes = 0;
    size_t Objects = 0;
    size_t Tweens = 0;
    size_t Tasks = 0;
    // Of the message bus, the services and the buttons, which are what outlasts a battle.
    size_t Listeners = 0;
    size_t Textures = 0;

    // As "name_suffix: value" lines.
    void Print(std::ostream& out, std::string_view suffix) const;
    bool HasGrownSince(const Census& earlier) const;
};

// After so many battles their luck repeats, so that what is loaded once, on first sight, is not taken for a leak.
inline constexpr int SoakRound = 10;

// From the menu, plays so many battles, each at the next open location, and counts what is left back in the menu.
Census Soak(Playtest& game, int battles);

}  // namespace test
