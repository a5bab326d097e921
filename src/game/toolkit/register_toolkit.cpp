/*
 * Makes CircularLayout known to the engine by adding it to the caller's registry.
 */
#include "game/toolkit/register_toolkit.hpp"

#include "engine/scene/component_types.hpp"
#include "game/toolkit/circular_layout.hpp"

namespace game {

void RegisterToolkitComponents(engine::ComponentTypes& types) {
    types.Add<CircularLayout>();
}

}  // namespace game
