#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_settings.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/voice.hpp"

namespace engine {

class AudioSource;

// The listener and the mixer groups. Once a frame it moves the playing sources on.
class Audio {
public:
    explicit Audio(std::string bakedFolder) : _bakedFolder(std::move(bakedFolder)) {}

    // By a name such as "sound/music". A missing or malformed one throws.
    const AudioClip& Clip(const std::string& name);

    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume) { _listenerVolume = volume; }
    // Holds every source where it is.
    void SetListenerPaused(bool paused) { _isListenerPaused = paused; }
    void SetListenerPosition(Vec3 position) { _listenerPosition = position; }
    // A group's volume is 1 until it is set.
    void SetGroupVolume(const MixerGroup& group, float volume) { _groupVolumes[group] = volume; }

    void Update();

private:
    friend class AudioSource;

    // How a source at this place reaches the listener.
    VoiceSettings Hear(const AudioSettings& source, Vec3 position) const;

    std::string _bakedFolder;
    std::map<std::string, AudioClip> _clips;
    std::map<MixerGroup, float> _groupVolumes;
    std::vector<Ref<AudioSource>> _playing;
    Vec3 _listenerPosition{0};
    float _listenerVolume = 1;
    bool _isListenerPaused = false;
};

}  // namespace engine
