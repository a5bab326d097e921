#pragma once

#include <cstdint>

namespace engine {

// One playing of a sound by the host.
enum class VoiceId : uint32_t { None };

struct VoiceSettings {
    float Volume = 1;
    // From -1, left, to 1, right.
    float Pan = 0;
    // The speed of playing: 2 is an octave up, 0 holds the voice where it is.
    float Pitch = 1;
    bool Loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

}  // namespace engine
