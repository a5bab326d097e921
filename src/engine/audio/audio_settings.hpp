#pragma once

#include <string>

#include "engine/core/describe.hpp"

namespace engine {

class JsonReader;

// A baked sound. In JSON it is the sound's name, such as "sound/music".
struct AudioClip {
    std::string File;
    // In seconds.
    float Length = 0;

    explicit operator bool() const { return !File.empty(); }
    bool operator==(const AudioClip&) const = default;
};

void ReadJson(const JsonReader& json, AudioClip& clip);

// Names a group of sounds that share a volume (see Audio::SetGroupVolume).
using MixerGroup = std::string;

BOOST_DEFINE_ENUM_CLASS(RolloffMode, Logarithmic, Linear)

// What an audio source plays, and how.
struct AudioSettings {
    AudioClip Clip;
    engine::MixerGroup MixerGroup;
    bool Loop = false;
    // Plays whenever the source becomes active.
    bool PlayOnAwake = false;
    bool Mute = false;
    float Volume = 1;
    float Pitch = 1;
    float PanStereo = 0;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    // From 0, heard the same everywhere, to 1, heard from where the source is.
    float SpatialBlend = 0;
    // The degrees that a placed sound spreads over; at 180 it has no direction.
    float Spread = 0;
    // Full volume within the first; beyond the second it grows no quieter.
    float MinDistance = 1;
    float MaxDistance = 500;
    engine::RolloffMode RolloffMode = engine::RolloffMode::Logarithmic;

    // These make no difference to the mixer, which has no effects and never drops a voice.
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    float ReverbZoneMix = 1;
    float DopplerLevel = 1;
    int Priority = 128;
};
BOOST_DESCRIBE_STRUCT(AudioSettings, (),
                      (Clip, MixerGroup, Loop, PlayOnAwake, Mute, Volume, Pitch, PanStereo, IgnoreListenerVolume,
                       IgnoreListenerPause, SpatialBlend, Spread, MinDistance, MaxDistance, RolloffMode, BypassEffects,
                       BypassListenerEffects, BypassReverbZones, ReverbZoneMix, DopplerLevel, Priority))

}  // namespace engine
