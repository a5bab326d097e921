/*
 * Sums voices into stereo blocks. Start, Change and Stop alter the voice map under the mutex, and
 * Mix holds the same mutex while each voice resamples its stream into the block. Stop just sets a
 * flag: the next Mix fades the voice out and erases it.
 */
#include "engine/platform/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float HighestPitch = 4;

Vec2 GainOf(const VoiceSettings& settings) {
    return Clamp01(settings.Volume) * Vec2(Clamp01(1 - settings.Pan), Clamp01(1 + settings.Pan));
}

// Bends the peaks that many voices make together, where cutting them would crackle.
float Limit(float sample) {
    // Up to the knee samples pass unchanged. Above it 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95,
    // and no sum gets past 1.
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

VoiceId Mixer::Start(const std::string& file, const VoiceSettings& settings) {
    // The file is opened before the lock is taken, so a slow disk does not hold up Mix.
    Voice voice{OggStream(file), settings, GainOf(settings)};
    const std::lock_guard lock(_mutex);
    return _voices.emplace(VoiceId{++_started}, std::move(voice)).first->first;
}

void Mixer::Change(VoiceId voice, const VoiceSettings& settings) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.Settings = settings;
}

void Mixer::Stop(VoiceId voice) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.IsStopping = true;
}

void Mixer::Mix(std::span<Vec2> block) {
    std::ranges::fill(block, Vec2(0));
    const std::lock_guard lock(_mutex);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = voice->second.AddTo(block, _sampleRate) ? std::next(voice) : _voices.erase(voice);
    }
    for (Vec2& sample : block) sample = {Limit(sample.x), Limit(sample.y)};
}

bool Mixer::Voice::AddTo(std::span<Vec2> block, int sampleRate) {
    const float pitch = HighestPitch * Clamp01(Settings.Pitch / HighestPitch);
    // A 22050 Hz stream at pitch 1 in a 44100 Hz mixer steps by 0.5, so one stream sample spans
    // two of the block's.
    const float step = pitch * float(Stream.SampleRate()) / float(sampleRate);
    // The gain glides over the block, since a jump would click.
    const Vec2 target = IsStopping || pitch == 0 ? Vec2(0) : GainOf(Settings);
    const Vec2 glide = (target - Gain) / float(block.size());

    for (Vec2& sample : block) {
        // Fraction starts at 2, so a new voice reads two samples first and has both ends to
        // interpolate between.
        for (; Fraction >= 1; Fraction -= 1) {
            if (!Advance()) return false;
        }
        Gain += glide;
        sample += Lerp(Before, After, Fraction) * Gain;
        Fraction += step;
    }
    Gain = target;
    return !IsStopping;
}

bool Mixer::Voice::Advance() {
    Before = After;
    if (Stream.Read(After)) return true;
    if (!Settings.Loop) return false;
    // Before still holds the last sample, so the seam of the loop is interpolated too. A stream
    // that gives nothing even now ends the voice.
    Stream.Rewind();
    return Stream.Read(After);
}

}  // namespace engine
