#include "baker/image.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace baker {
namespace {

constexpr int Channels = 4;
constexpr std::size_t Alpha = 3;

}  // namespace

Image::Image(int width, int height) : _width(width), _height(height), _pixels(Index(0, height)) {}

Image Image::Load(const Path& png) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(png.c_str(), &width, &height, nullptr, Channels),
                                                          stbi_image_free);
    if (!bytes) throw std::runtime_error("cannot read " + png.string());
    Image image(width, height);
    std::memcpy(image._pixels.data(), bytes.get(), image._pixels.size() * sizeof(Pixel));
    return image;
}

void Image::Save(const Path& png) const {
    if (stbi_write_png(png.c_str(), _width, _height, Channels, _pixels.data(), 0) == 0) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

Area Image::Drawn() const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y)[Alpha] == 0) continue;
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = std::max(bottom, y + 2);
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, _width) - left, std::min(bottom, _height) - top};
}

void Image::Paste(const Image& source, Area part, int x, int y, int extrusion) {
    for (int row = -extrusion; row < part.Height + extrusion; ++row) {
        const int sourceY = part.Y + std::clamp(row, 0, part.Height - 1);
        for (int column = -extrusion; column < part.Width + extrusion; ++column) {
            _pixels[Index(x + column, y + row)] = source.At(part.X + std::clamp(column, 0, part.Width - 1), sourceY);
        }
    }
}

}  // namespace baker
