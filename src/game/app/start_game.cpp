/*
 * Gives the log its outlet and starts the game in an engine that is already built. The executable
 * calls KeepLog first, so that whatever follows is on record, and StartGame later.
 * RegisterGameComponents also serves TemplateCheck, which registers the same classes in a context
 * of its own.
 */
#include "game/app/start_game.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/log.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/entry_point.hpp"
#include "game/app/register_app.hpp"
#include "game/services/register_services.hpp"
#include "game/toolkit/register_toolkit.hpp"
#include "game/tutorial/register_tutorial.hpp"
#include "game/views/register_views.hpp"
#include "game/widgets/register_widgets.hpp"
#include "game/windows/register_windows.hpp"

namespace game {

void RegisterGameComponents(engine::ComponentTypes& types) {
    RegisterToolkitComponents(types);
    RegisterServicesComponents(types);
    RegisterWidgetsComponents(types);
    RegisterViewsComponents(types);
    RegisterWindowsComponents(types);
    RegisterTutorialComponents(types);
    RegisterAppComponents(types);
}

void StartGame(engine::Context& context, const StartupFlags& flags) {
    context.Add<StartupFlags>(flags);
    // The types must be registered before Open, because the boot scene can name only components
    // that are known by then. The flags are in the context by then too.
    RegisterGameComponents(context.Use<engine::ComponentTypes>());
    context.Use<engine::Scenes>().Open(EntryPoint::PreloaderName);
}

void KeepLog(engine::Log& log, const std::string& dataFolder) {
    using engine::LogLevel;
    // Without the folder the game still plays; the engine says what is wrong.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    const auto file = std::make_shared<std::ofstream>(dataFolder + "/game.log");
    // The sink shares ownership of the stream, which keeps the file open after KeepLog returns.
    // `last` holds the latest error only, so the errors A, A, B, A are written as A, B, A; a
    // warning between two equal errors does not make the second one appear.
    log.AddSink([file, last = std::string()](LogLevel level, std::string_view text) mutable {
        // A step that fails in every frame would otherwise fill the disk.
        if (level == LogLevel::Error && std::exchange(last, text) == text) return;
        const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        *file << label << text << std::endl;
        if (level == LogLevel::Error) std::cerr << label << text << std::endl;
    });
}

}  // namespace game
