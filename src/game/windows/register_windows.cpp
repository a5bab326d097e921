#include "game/windows/register_windows.hpp"

#include "engine/scene/component_types.hpp"

namespace game {

void RegisterWindowsComponents([[maybe_unused]] engine::ComponentTypes& types) {}

}  // namespace game
