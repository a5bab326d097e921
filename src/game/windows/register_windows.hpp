#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// Makes the windows and their parts known to templates.
void RegisterWindowsComponents(engine::ComponentTypes& types);

}  // namespace game
