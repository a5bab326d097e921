/*
 * Adds AudioSource to the component types that the caller hands in.
 */
#include "engine/audio/register_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component_types.hpp"

namespace engine {

void RegisterAudioComponents(ComponentTypes& types) {
    types.Add<AudioSource>();
}

}  // namespace engine
