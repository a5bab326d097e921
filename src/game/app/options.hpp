#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/draw_list.hpp"
#include "game/app/startup_flags.hpp"

namespace CLI {
class App;
}

namespace game {

// The command line. What it leaves empty is for the executable to choose.
struct Options {
    std::string DataFolder;
    std::string AssetsFolder;
    std::optional<engine::PixelSize> Size;
    std::optional<uint64_t> Seed;
    StartupFlags Flags;
};

// Parses the game's options, and whatever else `app` has been given. After help or a usage error,
// both already printed, the answer is the status to exit with.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv, Options& options);
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options);

}  // namespace game
