/*
 * Reads a picture into memory with its colours multiplied by alpha, and writes one out as it
 * stands.
 */
#include "engine/platform/picture.hpp"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int Channels = sizeof(Pixel);

}  // namespace

Picture Picture::Load(const std::string& file) {
    PixelSize size;
    // stb_image converts to this many channels whatever the file holds; a picture without alpha
    // comes out opaque.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &size.Width, &size.Height, nullptr, Channels), stbi_image_free);
    if (!bytes) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file, stbi_failure_reason()));

    const auto* first = reinterpret_cast<const Pixel*>(bytes.get());
    Picture picture{size, {first, first + size_t(size.Width) * size.Height}};
    for (Pixel& pixel : picture.Pixels) {
        if (pixel.A == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. At
        // alpha 0 the colour becomes 0 as well.
        pixel.R = uint8_t((pixel.R * pixel.A + 127) / 255);
        pixel.G = uint8_t((pixel.G * pixel.A + 127) / 255);
        pixel.B = uint8_t((pixel.B * pixel.A + 127) / 255);
    }
    return picture;
}

void Picture::Save(const std::string& file) const {
    if (!stbi_write_png(file.c_str(), Size.Width, Size.Height, Channels, Pixels.data(), Size.Width * Channels)) {
        throw std::runtime_error("Cannot write " + file);
    }
}

}  // namespace engine
