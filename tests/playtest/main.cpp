/*
 * Builds the command line, makes one headless game and hands it to the chosen command. Most
 * commands go through Run, which owns the game and turns the command's result and the log's error
 * count into the exit code. The tour and the benchmark are handed the options instead and return
 * before Run is reached. A save must be put in place before the command runs the first frame.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/files.hpp"
#include "game/app/start_game.hpp"
#include "playtest/audit.hpp"
#include "playtest/bench/bench.hpp"
#include "playtest/campaign.hpp"
#include "playtest/drive.hpp"
#include "playtest/monkey.hpp"
#include "playtest/playtest.hpp"
#include "playtest/soak.hpp"
#include "playtest/tour.hpp"

namespace {

// Fails if `play` does, or if an error is logged.
int Run(const game::Options& options, const std::function<bool(test::Playtest&)>& play) {
    // The constructor already starts the game, so errors may be waiting before the command has
    // done anything. They are printed first.
    test::Playtest game(options);
    for (const std::string& error : game.TakeErrors()) std::cerr << "error: " << error << '\n';
    game::KeepLog(game.Log(), game.DataFolder());
    // Stays false if `play` is cut short by an exception, so such a run cannot count as a success.
    bool isSuccess = false;
    game.Log().Guard([&] { isSuccess = play(game); });
    game.Stop();
    // Both must hold: a campaign that was won still fails if an error was logged on the way.
    return isSuccess && game.Log().ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Takes one census after a warm-up round and another after the remaining battles, and fails if
// anything has grown between them. The warm-up lets caches and lists fill, so that they do not
// look like growth.
bool RunSoak(test::Playtest& game, int battles) {
    constexpr int WarmUp = test::SoakRound;
    const test::Census early = test::Soak(game, WarmUp);
    early.Print(std::cout, fmt::format("after_{}", WarmUp));
    // With fewer battles asked for than the warm-up has, this count is negative and Soak plays
    // none. The label below therefore takes the larger number.
    const test::Census late = test::Soak(game, battles - WarmUp);
    late.Print(std::cout, fmt::format("after_{}", std::max(battles, WarmUp)));
    return !late.HasGrownSince(early);
}

}  // namespace

// The try covers the whole body, so a bad option value found late, an unreadable save or a failing
// tour ends in a message and a failure code.
int main(int argc, char** argv) try {
    CLI::App app("Runs the real game without a display, by default with a new save and seed 1", "runewalk-playtest");
    // The game's options may stand before the command or after it.
    app.require_subcommand(1)->fallthrough();
    app.add_subcommand("drive", "Play the commands on standard input")
        ->footer(std::string("Commands, with positions in pixels from the top left:\n") + test::DriveCommands);

    // CLI11 keeps references to these variables and fills them while parsing, so they have to
    // outlive the call to ParseCommandLine. Their values at this point are the defaults.
    test::PlayerHabits habits;
    int maxBattles = 120;
    CLI::App& campaign = *app.add_subcommand("campaign", "Play from the first lesson until the last location is won");
    campaign.add_option("--tap-every", habits.TapEvery, "Seconds from one tap to the next")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // The braces give the value that the flag stores: naming it sets Spends to false, and leaving
    // it out keeps the default.
    campaign.add_flag("--never-spend{false}", habits.Spends, "Buy only what the tutorial points at");
    campaign.add_flag("--only-wild-magic", habits.WildMagicOnly, "Cast no recipe outside a lesson");
    campaign.add_option("--max-battles", maxBattles, "Give up after so many battles")->capture_default_str();

    std::string folder;
    std::vector<std::string> chapters;
    CLI::App& tour = *app.add_subcommand("tour", "Take a picture of every window, enemy and spell");
    tour.add_option("DIR", folder, "Where the pictures go")->required();
    tour.add_option("--only", chapters, "Take only these chapters")->check(CLI::IsMember(test::TourChapters()));

    test::BenchSettings measure;
    CLI::App& bench = *app.add_subcommand("bench", "Measure frames, start-up and memory; use the release build");
    bench.add_option("--runs", measure.Runs, "Keep the best of so many")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    bench.add_option("--frames", measure.FramesFile, "Write the cost of every frame to this file");
    bench.add_option("--only", measure.Only, "Measure only this")
        ->check(CLI::IsMember({"frames", "rendering", "launch"}));

    float minutes = 0;
    CLI::App& monkey = *app.add_subcommand("monkey", "Mistreat the game at random, then play a battle to its end");
    monkey.add_option("--minutes", minutes, "Of game time")->required()->check(CLI::NonNegativeNumber);

    int battles = 100;
    CLI::App& soak = *app.add_subcommand("soak", "Count what is alive after ten battles, and after many");
    soak.add_option("--battles", battles, "In all")->capture_default_str();

    CLI::App& audit = *app.add_subcommand("audit", "Load a save that is past the tutorial, and print what it is worth");

    std::string save;
    app.add_option("--save", save, "Start from this save, such as tests/saves/rich.json")->check(CLI::ExistingFile);

    game::Options options;
    // A status means that there is nothing left to run, and it becomes the exit code.
    if (const auto status = game::ParseCommandLine(app, argc, argv, options)) return *status;
    if (tour.parsed()) {
        test::TakeTour(options, folder, chapters);
        return EXIT_SUCCESS;
    }
    if (bench.parsed()) {
        test::Bench(options, measure, std::cout);
        return EXIT_SUCCESS;
    }
    return Run(options, [&](test::Playtest& game) {
        // No frame has run yet, so the game still reads this save as its own.
        if (!save.empty()) game.SetSave(engine::ReadFile(save));
        if (campaign.parsed()) {
            const test::CampaignReport report = test::PlayCampaign(game, habits, maxBattles);
            report.Print(std::cout);
            return report.IsSuccess();
        }
        if (monkey.parsed()) {
            const test::MonkeyReport report = test::RunMonkey(game, minutes * 60);
            report.Print(std::cout);
            return report.Failure.empty();
        }
        if (soak.parsed()) return RunSoak(game, battles);
        // One subcommand is required and the others have returned by now, so what is not an audit
        // is a drive.
        audit.parsed() ? test::Audit(game, std::cout) : test::Drive(game, std::cin, std::cout);
        return true;
    });
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << std::endl;
    return EXIT_FAILURE;
}
