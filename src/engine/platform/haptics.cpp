/*
 * Hands each preset straight to the host, which does the vibrating.
 */
#include "engine/platform/haptics.hpp"

#include "engine/platform/host.hpp"

namespace engine {

void Haptics::Play(HapticPreset preset) {
    _host.PlayHaptic(preset);
}

}  // namespace engine
