/*
 * Ties the host's textures to the lifetime of C++ objects, and gives a render texture pixels that
 * match the density it is drawn at. The host must outlive the textures, as their destructor calls
 * it.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/host.hpp"

namespace engine {

Texture::Texture(Host& host, PixelSize size, Use use)
    : _host(host), _size(size), _id(use == Use::Target ? host.CreateTarget(size) : host.CreateTexture(size)) {}

Texture::Texture(Host& host, PixelSize size, std::span<const Pixel> pixels) : Texture(host, size) {
    Update({0, 0, size.Width, size.Height}, {pixels.begin(), pixels.end()});
}

Texture::~Texture() {
    _host.DestroyTexture(_id);
}

void Texture::Update(PixelRect region, std::vector<Pixel> pixels) {
    _host.UpdateTexture(_id, region, std::move(pixels));
}

RenderTexture::RenderTexture(Vec2 size) : _size(size) {
    // Written this way round, the test turns away NaN as well.
    if (!(size.x > 0 && size.y > 0)) throw std::invalid_argument("A render texture needs a width and a height");
}

const Texture& RenderTexture::Backing(Host& host, float density) {
    constexpr int LongestSide = 4096;
    const auto pixels = [&](float units) { return std::clamp(RoundToInt(units * density), 1, LongestSide); };
    const PixelSize size{pixels(_size.x), pixels(_size.y)};
    // Another pixel size replaces the texture, so a reference returned earlier lasts only until
    // then.
    if (!_backing || _backing->Size() != size) _backing = std::make_unique<Texture>(host, size, Texture::Use::Target);
    return *_backing;
}

}  // namespace engine
