/*
 * Runs the import from the command line: info messages go to stdout, other levels and the text of
 * an exception to stderr, and an exception makes the exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "importer/importer.hpp"

int main(int argc, char** argv) try {
    std::string source;
    std::string output;
    CLI::App app("Turns the six pages of Runewalk's balance sheets into the game's data file.");
    app.add_option("SOURCE", source, "A folder of pages, or a file of their six addresses")
        ->required()
        ->check(CLI::ExistingPath);
    app.add_option("OUT.json", output, "The file to write")->required();
    app.failure_message(CLI::FailureMessage::help);
    // Returns from main here on bad arguments or a request for help, so nothing is read or written
    // then.
    CLI11_PARSE(app, argc, argv);

    engine::Log log;
    log.AddSink([](engine::LogLevel level, std::string_view text) {
        fmt::print(level == engine::LogLevel::Info ? stdout : stderr, "{}\n", text);
    });
    importer::SpreadsheetReader(source, log).LoadData(output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
