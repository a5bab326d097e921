/*
 * Flattens rows of action, type and value into a map with one entry per pair.
 */
#include "game/data/spell_stats.hpp"

#include "engine/core/json.hpp"
#include "game/data/records.hpp"

namespace game {

SpellStatsMap MakeStatsMap(const std::vector<ActionStat>& stats) {
    SpellStatsMap map;
    for (const auto& [action, type, value] : stats) {
        // emplace keeps the first value and reports false for a repeated key, so a duplicate
        // surfaces here instead of being silently dropped.
        if (!map.emplace(CombineEnums(action, type), value).second) {
            throw engine::DataError("A spell states the " + engine::EnumName(type) + " of " + engine::EnumName(action) +
                                    " twice");
        }
    }
    return map;
}

}  // namespace game
