/*
 * Loads clips by name and works out how each source sounds to the listener. Update drives the
 * playing sources, and each asks Hear for its current volume, pan and pitch.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/json.hpp"
#include "engine/platform/ogg_stream.hpp"

namespace engine {
namespace {

// With a minimum of 1 and a maximum of 5, a distance of 4 gives 0.25 in either mode. At the
// maximum, linear reaches 0 while logarithmic stays at 0.2.
float Rolloff(const AudioSettings& source, float distance) {
    distance = std::min(distance, source.MaxDistance);
    if (distance <= source.MinDistance) return 1;
    if (source.RolloffMode == RolloffMode::Logarithmic) return source.MinDistance / distance;
    return (source.MaxDistance - distance) / (source.MaxDistance - source.MinDistance);
}

}  // namespace

void ReadJson(const JsonReader& json, AudioClip& clip) {
    const std::string& name = json.Text();
    try {
        clip = json.GetContext().Use<Audio>().Clip(name);
    } catch (const std::runtime_error& error) {
        json.Fail(error.what());
    }
}

const AudioClip& Audio::Clip(const std::string& name) {
    if (const auto known = _clips.find(name); known != _clips.end()) return known->second;
    const std::string file = _bakedFolder + "/" + name + ".ogg";
    // The file is opened for its length before anything is stored, so a failed load leaves no
    // entry behind.
    return _clips.emplace(name, AudioClip{file, OggStream(file).Seconds()}).first->second;
}

void Audio::Update() {
    std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source || !source->Advance(); });
}

VoiceSettings Audio::Hear(const AudioSettings& source, Vec3 position) const {
    const Vec3 offset = position - _listenerPosition;
    const float distance = glm::length(offset);
    // Within MinDistance the divisor stays fixed, so the pan moves gradually through the centre as
    // a source passes the listener.
    const float side = IsZero(offset) ? 0 : offset.x / std::max(distance, source.MinDistance);
    const float blend = Clamp01(source.SpatialBlend);

    // Volume 0.8, rolloff 0.25 and blend 0.5 give 0.8 * 0.625 = 0.5.
    float volume = source.Mute ? 0 : source.Volume * Lerp(1.f, Rolloff(source, distance), blend);
    if (!source.IgnoreListenerVolume) volume *= _listenerVolume;
    if (const auto group = _groupVolumes.find(source.MixerGroup); group != _groupVolumes.end()) volume *= group->second;

    // Pitch 0 also stops the source's own count of time, so a paused sound does not run out.
    return {.Volume = volume,
            .Pan = Lerp(source.PanStereo, side * (1 - source.Spread / 180), blend),
            .Pitch = _isListenerPaused && !source.IgnoreListenerPause ? 0 : std::max(source.Pitch, 0.f),
            .Loop = source.Loop};
}

}  // namespace engine
