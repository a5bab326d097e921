#pragma once

#include <array>
#include <cstdint>

#include "baker/system.hpp"

namespace baker {

struct Area {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// A picture in memory: red, green and blue, each multiplied by the alpha that follows, the top row first.
class Image {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Image() = default;
    Image(int width, int height);

    static Image Load(const Path& png);
    /// The pixels as one LZ4 block.
    std::string Compressed() const;

    Area Whole() const { return {0, 0, _width, _height}; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// What is drawn, with one clear pixel around it for filtering to fade into.
    Area Drawn() const;

    /// A copy of a part. Beyond the picture, its edge pixels are repeated.
    Image Cut(Area part) const;
    /// At half the size, rounded up.
    Image Halved() const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace baker
