#pragma once

#include <string>
#include <vector>

namespace game {

struct SpellDTO;
struct SpellViewStruct;

// The lines of a spell's page: value, duration, targets, effect and element. `cast` is what a cast of
// the spell has reported.
std::vector<std::string> SpellFigures(const SpellDTO& spell, int level, const SpellViewStruct& cast);

}  // namespace game
