#pragma once

#include <string>
#include <vector>

#include "game/data/records.hpp"

namespace game {

// A mistake in the game data that would break play, though every value fits its field.
struct ContentFault {
    // The way from the root, as errors about the data's JSON name it: LocationsList[0].Levels[0].RoomsList[2].
    // Empty for the root itself.
    std::string Record;
    // The field of that record, with an index for an item of a list: EnemiesTypes[3].
    std::string Field;
    std::string Problem;

    std::string Path() const { return Record.empty() ? Field : Record + "." + Field; }
};

// Every such mistake, in the order of the data; none in data that the game can play.
std::vector<ContentFault> ContentFaults(const GameDTO& data);

}  // namespace game
