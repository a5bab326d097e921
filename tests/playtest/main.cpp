#include <iostream>

#include <CLI/CLI.hpp>

#include "game/app/start_game.hpp"
#include "playtest/drive.hpp"
#include "playtest/playtest.hpp"

namespace {

int RunDrive(const game::Options& options) {
    test::Playtest game(options);
    for (const std::string& error : game.TakeErrors()) std::cerr << "error: " << error << '\n';
    game::KeepLog(game.Log(), game.DataFolder());
    game.Log().Guard([&game] { test::Drive(game, std::cin, std::cout); });
    game.Stop();
    return game.Log().ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Runs the real game without a display, by default with a new save and seed 1", "runewalk-playtest");
    // The game's options may stand before the command or after it.
    app.require_subcommand(1)->fallthrough();
    app.add_subcommand("drive", "Play the commands on standard input")
        ->footer(std::string("Commands, with positions in pixels from the top left:\n") + test::DriveCommands);

    game::Options options;
    if (const auto status = game::ParseCommandLine(app, argc, argv, options)) return *status;
    return RunDrive(options);
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << std::endl;
    return EXIT_FAILURE;
}
