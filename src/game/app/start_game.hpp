#pragma once

#include <string>

#include "game/app/startup_flags.hpp"

namespace engine {
class ComponentTypes;
class Context;
class Log;
}  // namespace engine

namespace game {

// Lets templates name the components of every layer of the game.
void RegisterGameComponents(engine::ComponentTypes& types);

// Opens the boot scene in a new engine; the rest happens in its frames.
void StartGame(engine::Context& context, const StartupFlags& flags);

// Sends the whole log to a new game.log in the data folder, and its errors to standard error too.
void KeepLog(engine::Log& log, const std::string& dataFolder);

}  // namespace game
