#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/platform/draw_list.hpp"

namespace engine {

class Host;

// Owns one of the host's textures.
class Texture {
public:
    enum class Use { Pixels, Target };

    // Only what has been updated or drawn into may be shown.
    Texture(Host& host, PixelSize size, Use use = Use::Pixels);
    // Filled with these pixels, row by row from the top.
    Texture(Host& host, PixelSize size, std::span<const Pixel> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    TextureId Id() const { return _id; }
    PixelSize Size() const { return _size; }
    void Update(PixelRect region, std::vector<Pixel> pixels);

private:
    Host& _host;
    PixelSize _size;
    TextureId _id;
};

// A part of a texture. Uv.Min is its top left.
struct TextureRegion {
    TextureId Id = TextureId::None;
    Rect Uv{{0, 0}, {1, 1}};
};

// A picture that a camera draws and the interface shows; make one with std::make_shared. Its size
// is in design units. The pixels behind it follow the screen's density and exist only once it is drawn.
class RenderTexture {
public:
    explicit RenderTexture(Vec2 size);

    Vec2 Size() const { return _size; }
    // The pixels for this density.
    const Texture& Backing(Host& host, float density);

private:
    Vec2 _size;
    std::unique_ptr<Texture> _backing;
};

}  // namespace engine
