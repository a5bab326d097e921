/*
 * Declares the call that adds the toolkit's components to a registry.
 */
#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

void RegisterToolkitComponents(engine::ComponentTypes& types);

}  // namespace game
