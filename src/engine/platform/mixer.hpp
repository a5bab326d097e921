#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>

#include "engine/platform/ogg_stream.hpp"
#include "engine/platform/voice.hpp"

namespace engine {

// Adds the playing voices up into one stereo signal. Mix may run on another thread than the rest.
class Mixer {
public:
    explicit Mixer(int sampleRate) : _sampleRate(sampleRate) {}

    VoiceId Start(const std::string& file, const VoiceSettings& settings);
    void Change(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);

    // Fills the block with the next left and right samples, none beyond -1 and 1.
    void Mix(std::span<Vec2> block);

private:
    struct Voice {
        OggStream Stream;
        VoiceSettings Settings;
        Vec2 Gain;
        // The voice stands `Fraction` of the way from one sample of its stream to the next.
        Vec2 Before{0}, After{0};
        float Fraction = 2;
        bool IsStopping = false;

        // False once the voice is over.
        bool AddTo(std::span<Vec2> block, int sampleRate);
        bool Advance();
    };

    int _sampleRate;
    std::mutex _mutex;
    std::map<VoiceId, Voice> _voices;
    uint32_t _started = 0;
};

}  // namespace engine
