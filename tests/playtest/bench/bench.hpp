#pragma once

#include <iosfwd>
#include <string>

#include "game/app/options.hpp"

namespace test {

struct BenchSettings {
    // The best of so many runs is kept, since whatever else the computer does only ever adds to a time.
    int Runs = 3;
    // "frames", "rendering" or "launch"; empty for all three.
    std::string Only;
    // Where to write the cost of every frame, if anywhere.
    std::string FramesFile;
};

// Measures the game's speed and prints the figures of docs/speed.md.
void Bench(const game::Options& options, const BenchSettings& settings, std::ostream& output);

}  // namespace test
