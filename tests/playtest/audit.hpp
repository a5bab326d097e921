#pragma once

#include <iosfwd>

namespace test {

class Playtest;

// Loads the save and prints its `coins` and its `worth`: the coins, plus the price of all that coins have bought,
// with a recipe at its share of a rare chest. No whole purchase changes the worth, earning raises it, and a
// purchase that was saved with only its price or only its goods lowers or raises it.
void Audit(Playtest& game, std::ostream& out);

}  // namespace test
