#pragma once

#include <string>
#include <vector>

#include "engine/platform/draw_list.hpp"

namespace engine {

// Pixels in memory, row by row from the top.
struct Picture {
    PixelSize Size;
    std::vector<Pixel> Pixels;

    // Reads a PNG file with straight alpha. A failure throws, naming the file.
    static Picture Load(const std::string& file);
    // Writes an opaque picture as a PNG file.
    void Save(const std::string& file) const;

    Pixel* Row(int y) { return Pixels.data() + size_t(y) * Size.Width; }
    Pixel At(int x, int y) const { return Pixels.at(size_t(y) * Size.Width + x); }
};

}  // namespace engine
