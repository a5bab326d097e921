#pragma once

#include <string>

#include "engine/core/json.hpp"
#include "game/data/records.hpp"
#include "game/services/assets/prefab_hub.hpp"

namespace game {

// Throws a DataError at the first record of the game data that play would look up in a list of the
// table and find no entry of its own for, or a blank one: another entry's enemy, projectile, plank or
// picture would stand in for it, or nothing would be shown. The error names the table's file and the
// list, or the entry, and where the game data wants it. `dataFile` is the game data's file, as its own
// errors name it. Only reads; it takes well under a millisecond.
void CheckHubCoversData(const GameDTO& data, const std::string& dataFile, const PrefabHub& hub,
                        const engine::JsonDocument& hubDocument);

}  // namespace game
