#pragma once

#include <map>
#include <vector>

#include "game/data/enums.hpp"

namespace game {

struct ActionStat;

// A cast's figures, keyed by CombineEnums.
using SpellStatsMap = std::map<int, float>;

constexpr int CombineEnums(ActionType action, StatType stat) {
    return int(action) + int(stat) * 100000;
}

// Two rows for the same figure of the same action throw.
SpellStatsMap MakeStatsMap(const std::vector<ActionStat>& stats);

}  // namespace game
