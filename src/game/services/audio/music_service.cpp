/*
 * Runs the music on up to two audio sources, one fading in while the other fades out. Play moves
 * the current source to _previous, adds a silent new one and starts the fade. Update then advances
 * the fade each frame and moves on to the next queued clip when the current source has stopped by
 * itself.
 */
#include "game/services/audio/music_service.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"

namespace game {

void MusicService::AddToPlaylist(engine::AudioClip clip) {
    _playlist.push_back(std::move(clip));
    if (!_current && !_previous) PlayNextTrack();
}

void MusicService::PlayNextTrack() {
    if (_playlist.empty()) return;
    // Play gets a reference to the queue's front, so the clip may be popped only afterwards.
    Play(_playlist.front());
    _playlist.pop_front();
}

void MusicService::Play(const engine::AudioClip& clip) {
    if (_current && _current->Settings.Clip == clip) return;
    // Must precede the next line, which overwrites the only reference to the older source.
    DropPrevious();
    _previous = _current;
    _current = GetObject().AddComponent<engine::AudioSource>();
    _current->Settings = {
        .Clip = clip, .MixerGroup = _musicMixerGroup, .Loop = true, .Volume = 0, .BypassListenerEffects = true};
    // Any value above 0 makes Update run CrossFade; the fade begins even while the music is off.
    _fading = 0.001f;
    if (_isMusicOn) _current->Play();
}

void MusicService::EnableMusic(bool flag) {
    _isMusicOn = flag;
    if (!_current || _current->IsPlaying() == flag) return;
    flag ? _current->Play() : _current->Stop();
}

void MusicService::Start() {
    for (const engine::AudioClip& clip : _initialPlaylist) AddToPlaylist(clip);
}

void MusicService::Update() {
    if (_fading > 0) CrossFade();
    // A track that is silent because the music is off has not ended.
    if (_isMusicOn && _current && !_current->IsPlaying()) PlayNextTrack();
}

void MusicService::CrossFade() {
    _fading += Use<engine::Clock>().Delta();
    const float progress = engine::Clamp01(_fading / CrossFadeTime);
    // Halfway through, the fraction is log10(5.5), about 0.74, so the new track is at 0.74 and the
    // old one at 0.26.
    const float volume = AudioExtensions::ToLogarithmicFraction(progress);
    _current->Settings.Volume = volume;
    if (_previous) _previous->Settings.Volume = 1 - volume;
    if (progress < 1) return;
    _fading = 0;
    DropPrevious();
}

void MusicService::DropPrevious() {
    if (_previous) GetObject().RemoveComponent(*_previous);
}

float AudioExtensions::ToLogarithmicVolume(float sliderValue) {
    // 1 gives 0 dB and 0.5 about -6 dB. The floor keeps log10 away from zero, so 0 gives -80 dB.
    return 20 * std::log10(std::max(sliderValue, 0.0001f));
}

float AudioExtensions::ToLogarithmicFraction(float fraction) {
    return std::log10(1 + 9 * fraction);
}

}  // namespace game
