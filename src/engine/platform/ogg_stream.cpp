/*
 * Hands out samples one at a time from packets that stb_vorbis decodes on demand. Read fetches a
 * packet when the last is used up and otherwise steps two pointers through the decoder's buffer.
 */
#include "engine/platform/ogg_stream.hpp"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

OggStream::OggStream(const std::string& file)
    : _decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!_decoder) throw std::runtime_error("Cannot read the sound " + file);
    _sampleRate = int(stb_vorbis_get_info(_decoder.get()).sample_rate);
}

float OggStream::Seconds() const {
    return stb_vorbis_stream_length_in_seconds(_decoder.get());
}

bool OggStream::Read(Vec2& sample) {
    if (_remaining == 0) {
        int channels = 0;
        float** packet = nullptr;
        _remaining = stb_vorbis_get_frame_float(_decoder.get(), &channels, &packet);
        if (_remaining == 0) return false;
        _left = packet[0];
        // A mono file feeds both sides from its one channel.
        _right = packet[channels > 1 ? 1 : 0];
    }
    --_remaining;
    sample = {*_left++, *_right++};
    return true;
}

void OggStream::Rewind() {
    stb_vorbis_seek_start(_decoder.get());
    // Drops the rest of the old packet, so that the next Read decodes from the start.
    _remaining = 0;
}

}  // namespace engine
