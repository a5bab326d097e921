#pragma once

#include "engine/audio/audio_settings.hpp"
#include "engine/platform/voice.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Plays one clip at a time from its object's place. Whether it still plays is counted on the
// engine's unscaled clock, so the game goes the same way with a loudspeaker and without.
class AudioSource : public Component {
public:
    // A change is heard from the end of the frame; another clip from the next Play.
    AudioSettings Settings;

    // From the clip's beginning. Without a clip, or while inactive, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    // Answers whether it still plays.
    bool Advance();
    VoiceSettings Heard() const;

    bool _isPlaying = false;
    VoiceId _voice = VoiceId::None;
    VoiceSettings _heard;
    float _length = 0;
    float _played = 0;
    uint64_t _startFrame = 0;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (Settings), (), ())
};

}  // namespace engine
