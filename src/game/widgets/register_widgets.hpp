/*
 * Declares the call that registers the widget components.
 */
#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

void RegisterWidgetsComponents(engine::ComponentTypes& types);

}  // namespace game
