#pragma once

#include <string>
#include <string_view>

#include "game/data/records.hpp"

namespace game {

// The way to a value of the data, as errors about the data's JSON name it, with each record of a list that has an id
// or a key named by it after its place: EnemyList[5].Health is EnemyList[5] (Mushroom2).Health, for one who reads
// the file rather than the sheets. What the data does not hold is left as it is.
std::string NamedPath(const GameDTO& data, std::string_view path);

}  // namespace game
