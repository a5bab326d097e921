/*
 * Declares the call that registers the view components.
 */
#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

void RegisterViewsComponents(engine::ComponentTypes& types);

}  // namespace game
