#pragma once

#include "engine/audio/audio_settings.hpp"

namespace game {

// The settings of one sound.
struct SoundData : engine::AudioSettings {
    // Only so many frequent sounds play at once; see SoundService.
    bool FrequentSound = false;
};
BOOST_DESCRIBE_STRUCT(SoundData, (engine::AudioSettings), (FrequentSound))

}  // namespace game
