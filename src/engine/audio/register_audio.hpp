/*
 * Declares the function that adds the audio component to a ComponentTypes.
 */
#pragma once

namespace engine {

class ComponentTypes;

void RegisterAudioComponents(ComponentTypes& types);

}  // namespace engine
