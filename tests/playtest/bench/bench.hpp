#pragma once

#include <iosfwd>

#include "game/app/options.hpp"

namespace test {

// Measures the game's speed and prints the figures of docs/testing.md. Everything is measured `runs`
// times and the best is kept, since whatever else the computer does only ever adds to a time.
void Bench(const game::Options& options, int runs, std::ostream& output);

}  // namespace test
