/*
 * Declares the call that adds the tutorial's components to a registry.
 */
#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

void RegisterTutorialComponents(engine::ComponentTypes& types);

}  // namespace game
