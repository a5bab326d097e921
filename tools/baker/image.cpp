/*
 * Loads pictures into premultiplied RGBA pixels and derives further images from them: crops,
 * half-size copies and an LZ4 block of the raw bytes. The pixels lie row by row in one vector, and
 * Index does not check bounds, so callers of At must stay inside the picture. Cut clamps its
 * coordinates instead, and Halved relies on that for odd sizes.
 */
#include "baker/image.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include <lz4hc.h>
#include <stb/stb_image.h>

namespace baker {
namespace {

constexpr int Channels = 4;
constexpr std::size_t Alpha = 3;

}  // namespace

// Index(0, height) is the place just past the last row, which is the pixel count. It needs _width
// to be set before _pixels, as the member order ensures.
Image::Image(int width, int height) : _width(width), _height(height), _pixels(Index(0, height)) {}

Image Image::Load(const Path& png) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(png.c_str(), &width, &height, nullptr, Channels),
                                                          stbi_image_free);
    if (!bytes) throw std::runtime_error("cannot read " + png.string());
    Image image(width, height);
    std::memcpy(image._pixels.data(), bytes.get(), image._pixels.size() * sizeof(Pixel));
    for (Pixel& pixel : image._pixels) {
        for (std::size_t channel = 0; channel < Alpha; ++channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[Alpha] + 127) / 255);
        }
    }
    return image;
}

std::string Image::Compressed() const {
    const int size = static_cast<int>(_pixels.size() * sizeof(Pixel));
    const int room = LZ4_compressBound(size);
    std::string block(static_cast<std::size_t>(room), '\0');
    const auto* bytes = reinterpret_cast<const char*>(_pixels.data());
    block.resize(static_cast<std::size_t>(LZ4_compress_HC(bytes, block.data(), size, room, LZ4HC_CLEVEL_MIN)));
    return block;
}

Area Image::Drawn() const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y)[Alpha] == 0) continue;
            // Right and bottom are exclusive, hence + 2 for one clear pixel: a lone pixel at x = 5
            // gives left 4, right 7 and a width of 3.
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = std::max(bottom, y + 2);
        }
    }
    // A drawn pixel makes right at least 2, so 0 means that nothing is drawn. One clear pixel is
    // then returned, to avoid an empty area.
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, _width) - left, std::min(bottom, _height) - top};
}

Image Image::Cut(Area part) const {
    Image cut(part.Width, part.Height);
    for (int y = 0; y < part.Height; ++y) {
        const int row = std::clamp(part.Y + y, 0, _height - 1);
        for (int x = 0; x < part.Width; ++x) {
            cut._pixels[cut.Index(x, y)] = At(std::clamp(part.X + x, 0, _width - 1), row);
        }
    }
    return cut;
}

Image Image::Halved() const {
    Image half((_width + 1) / 2, (_height + 1) / 2);
    // An odd side has its last row or column repeated: a width of 5 becomes 3, read from a copy 6
    // wide, so each result averages four pixels.
    const Image even = Cut({0, 0, 2 * half._width, 2 * half._height});
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            for (std::size_t channel = 0; channel < Channels; ++channel) {
                const auto at = [&](int right, int down) { return even.At(2 * x + right, 2 * y + down)[channel]; };
                half._pixels[half.Index(x, y)][channel] =
                    static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace baker
