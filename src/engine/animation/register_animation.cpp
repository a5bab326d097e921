/*
 * Adds Animator and Skeleton to the given component types in one call.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton.hpp"
#include "engine/scene/component_types.hpp"

namespace engine {

void RegisterAnimationComponents(ComponentTypes& types) {
    types.Add<Animator, Skeleton>();
}

}  // namespace engine
