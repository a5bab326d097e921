#include <iostream>
#include <memory>
#include <random>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/sdl/sdl_host.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/bootstrap.hpp"
#include "game/app/options.hpp"
#include "game/app/start_game.hpp"
#include "game/app/template_check.hpp"

namespace {

constexpr const char* Title = "Runewalk";

int Play(const game::Options& options, engine::Log& log, const std::string& dataFolder) {
    auto folders = engine::Folders::BesideExecutable(dataFolder);
    if (!options.AssetsFolder.empty()) folders.Assets = options.AssetsFolder;
    const uint64_t seed = options.Seed.value_or(std::random_device()());
    log.Info("Starting with seed " + std::to_string(seed));

    // The templates are read while the window opens; the start-up waits for them and shows what they hold.
    std::unique_ptr<game::TemplateCheck> templates;
    try {
        templates = std::make_unique<game::TemplateCheck>(folders, game::TemplateCheck::HubPath);
    } catch (const std::exception&) {
        // The start-up reads them again, and then shows why it cannot.
    }
    engine::SdlHost host(Title, options.Size);
    if (!host.HasSound()) log.Warning("There is no audio device; playing without sound");

    engine::Engine engine(host, log, folders, seed);
    if (templates) engine.Lend(*templates);
    game::StartGame(engine, options.Flags);
    // Without the bootstrap there is no curtain to show a failure on; the log has the reason.
    if (!engine.Use<engine::Scenes>().FindComponent<game::Bootstrap>()) return EXIT_FAILURE;
    host.Run(engine.Use<engine::Clock>(), [&engine](float seconds) { engine.Frame(seconds); });
    return engine.Use<engine::ExitStatus>().Code();
}

}  // namespace

int main(int argc, char** argv) try {
    game::Options options;
    if (const auto status = game::ParseCommandLine(argc, argv, options)) return *status;

    const std::string dataFolder = options.DataFolder.empty() ? engine::UserDataFolder(Title) : options.DataFolder;
    engine::Log log;
    game::KeepLog(log, dataFolder);
    int status = EXIT_FAILURE;
    log.Guard([&] { status = Play(options, log, dataFolder); });
    return status;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << std::endl;
    return EXIT_FAILURE;
}
