/*
 * Reads the folders from the command line, runs one bake and reports through the exit code: 0 on
 * success, with a line printed only if something changed, and 1 with the message on stderr when a
 * standard exception is thrown.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "baker/baker.hpp"

int main(int argc, char** argv) try {
    baker::Folders folders;
    CLI::App app("Bakes Runewalk's art, sound and fonts into the files that the game loads.");
    app.add_option("ASSETS_DIR", folders.Assets, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT_DIR", folders.Output, "Where the baked files go")->required();
    app.add_option("--cache", folders.SharedCache, "A cache to share between checkouts, in place of OUT_DIR/cache")
        ->envname("RUNEWALK_BAKE_CACHE");
    app.failure_message(CLI::FailureMessage::help);
    // The macro returns from main itself when parsing fails or help is asked for.
    CLI11_PARSE(app, argc, argv);

    const int changes = baker::Bake(folders);
    if (changes > 0) fmt::print("Baked {} file(s) in {}\n", changes, folders.Output.string());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
