/*
 * Declares the function that adds the interface's components to a ComponentTypes.
 */
#pragma once

namespace engine {

class ComponentTypes;

void RegisterUiComponents(ComponentTypes& types);

}  // namespace engine
