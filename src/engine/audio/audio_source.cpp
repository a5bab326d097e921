/*
 * Starts and stops a host voice for a clip and counts for itself how far the clip has played. Play
 * enters the source in Audio's list, whose update calls Advance until it answers false.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/host.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (!Settings.Clip || !IsActive()) return;
    _heard = Heard();
    _voice = Use<Host>().StartVoice(Settings.Clip.File, _heard);
    _isPlaying = true;
    _length = Settings.Clip.Length;
    _played = 0;
    // The current frame's delta was over before the sound began, so Advance leaves it out.
    _startFrame = Use<Clock>().Frame();

    auto& playing = Use<Audio>()._playing;
    // A source stopped and replayed before the next update is still listed; a second entry would
    // count its time twice.
    if (std::ranges::find(playing, Ref(*this)) == playing.end()) playing.emplace_back(*this);
}

void AudioSource::Stop() {
    if (std::exchange(_isPlaying, false)) Use<Host>().StopVoice(_voice);
}

void AudioSource::OnEnable() {
    if (Settings.PlayOnAwake) Play();
}

bool AudioSource::Advance() {
    if (!_isPlaying) return false;
    const Clock& clock = Use<Clock>();
    // Uses the pitch in force until now; a changed one is picked up below.
    if (clock.Frame() != _startFrame) _played += clock.UnscaledDelta() * _heard.Pitch;
    if (_heard.Loop) _played = std::fmod(_played, _length);
    // The voice is left to ring out: the loudspeaker is a little behind the clock.
    _isPlaying = _heard.Loop || _played < _length;

    if (const VoiceSettings heard = Heard(); _isPlaying && heard != _heard) {
        _heard = heard;
        Use<Host>().ChangeVoice(_voice, heard);
    }
    return _isPlaying;
}

VoiceSettings AudioSource::Heard() const {
    return Use<Audio>().Hear(Settings, GetObject().Position());
}

}  // namespace engine
