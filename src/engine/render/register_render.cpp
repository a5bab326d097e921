/*
 * Adds the components that rendering works with to the caller's ComponentTypes in one call.
 */
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component_types.hpp"

namespace engine {

void RegisterRenderComponents(ComponentTypes& types) {
    types.Add<Camera, SortingGroup, SpriteRenderer>();
}

}  // namespace engine
