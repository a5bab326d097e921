#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_settings.hpp"
#include "engine/scene/component.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class AudioSource;
}

namespace game {

// Plays the background music. A track loops until another takes its place with a short cross-fade.
// Nothing is heard until the music is enabled.
class MusicService : public engine::Component, public IService {
public:
    static constexpr float CrossFadeTime = 0.22f;

    // Queues the clip; with no track yet, it becomes the current one.
    void AddToPlaylist(engine::AudioClip clip);
    void PlayNextTrack();
    void Play(const engine::AudioClip& clip);
    // Also holds for the tracks still to come.
    void EnableMusic(bool flag);
    // Empties the queue.
    void Clear() { _playlist.clear(); }

private:
    void Start() override;
    void Update() override;
    void CrossFade();
    void DropPrevious();

    std::vector<engine::AudioClip> _initialPlaylist;
    engine::MixerGroup _musicMixerGroup;

    // The time since the cross-fade began; 0 while none runs.
    float _fading = 0;
    bool _isMusicOn = false;
    engine::Ref<engine::AudioSource> _current;
    engine::Ref<engine::AudioSource> _previous;
    std::deque<engine::AudioClip> _playlist;

    ENGINE_FIELDS(MusicService, engine::Component, _initialPlaylist, _musicMixerGroup);
};

// Volume curves.
namespace AudioExtensions {

// A slider's value in decibels.
float ToLogarithmicVolume(float sliderValue);
// Maps 0..1 onto 0..1, steeply at first.
float ToLogarithmicFraction(float fraction);

}  // namespace AudioExtensions
}  // namespace game
