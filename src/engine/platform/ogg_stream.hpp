#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"

struct stb_vorbis;

namespace engine {

// Decodes an Ogg Vorbis file bit by bit, as it is listened to.
class OggStream {
public:
    // A missing or malformed file throws, naming it.
    explicit OggStream(const std::string& file);

    int SampleRate() const { return _sampleRate; }
    float Seconds() const;

    // Reads the next left and right sample; false at the end.
    bool Read(Vec2& sample);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _sampleRate;
    // The decoder's own buffer of the packet being read.
    const float* _left = nullptr;
    const float* _right = nullptr;
    int _remaining = 0;
};

}  // namespace engine
