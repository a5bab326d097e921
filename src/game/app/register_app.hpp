#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// Makes the start-up object and its parts known to templates.
void RegisterAppComponents(engine::ComponentTypes& types);

}  // namespace game
