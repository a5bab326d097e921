/*
 * Turns the command line into an Options value with CLI11, and answers either nothing, meaning
 * that the game may go on, or a status to exit with. The shorter overload builds the parser and
 * hands it to the longer one, which first ties each option to a field and then parses, so the
 * fields are written during parse. An option that is not given leaves its field as it was.
 */
#include "game/app/options.hpp"

#include <sstream>

#include <CLI/CLI.hpp>

namespace game {
namespace {

constexpr int LongestSide = 8192;

engine::PixelSize ParseSize(const std::string& text) {
    std::istringstream stream(text);
    engine::PixelSize size;
    char times = 0;
    const auto isSide = [](int side) { return side > 0 && side <= LongestSide; };
    // The three reads must use up the whole text: 540x960 ends exactly at the end of the stream,
    // while 540x960px stops at the p and is refused. A side of 0 or of 8193 is refused too.
    if (!(stream >> size.Width >> times >> size.Height) || !stream.eof() || times != 'x' || !isSide(size.Width) ||
        !isSide(size.Height)) {
        throw CLI::ValidationError("--size", text + " is not a size such as 540x960");
    }
    return size;
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv, Options& options) {
    app.add_option("--data-dir", options.DataFolder, "Where the save and the log are kept")->option_text("DIR");
    app.add_option("--assets", options.AssetsFolder, "Another folder of scenes, templates and game data")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.Size = ParseSize(text); }, "The window's size")
        ->option_text("WxH");
    app.add_option("--seed", options.Seed, "The seed of the random source")->option_text("N");

    // The value to store is fixed for each flag and may be false: --no-wild-magic puts false into
    // WildMagick. The callback keeps a reference to the field, so `options` must live until parse
    // has run.
    const auto addFlag = [&app](const char* name, std::optional<bool>& flag, bool value, const char* help) {
        app.add_flag_callback(
            name, [&flag, value] { flag = value; }, help);
    };
    StartupFlags& flags = options.Flags;
    addFlag("--auto-attack", flags.AutoAttack, true, "The mage swings unbidden as each fight begins");
    addFlag("--no-wild-magic", flags.WildMagick, false,
            "Runes that make no known spell fizzle; a new save then cannot pass its first lesson, whose runes spell "
            "nothing");
    addFlag("--show-cheats", flags.DoNotShowCheat, false, "Switch the developer tools on");
    addFlag("--skip-tutorial", flags.DoNotShowTutorial, true, "Leave the tutorial out");
    addFlag("--auto-construct-spell", flags.AutoConstructSpell, true, "One more rune casts a full row");

    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well, so help arrives here beside real mistakes; exit gives 0
        // for help and a nonzero status for a mistake.
        return app.exit(error);
    }
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options) {
    CLI::App app("Runewalk: a mage, four runes and a long road", "runewalk");
    return ParseCommandLine(app, argc, argv, options);
}

}  // namespace game
