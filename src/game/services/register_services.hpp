/*
 * Declares the call that registers the services' component types.
 */
#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

void RegisterServicesComponents(engine::ComponentTypes& types);

}  // namespace game
