#include "engine/render/atlas.hpp"

#include <stb_rect_pack.h>

namespace engine {
namespace {

// Filtering blends two pixels across, so from about here on it would skip some.
constexpr float MaxReduction = 2.15f;

// A character's parts lie one on another, so every change of page among them would be a draw call. The world's
// sprites therefore keep to themselves, on a page with room for all of them.
constexpr std::string_view WorldAtlas = "world.atlas";
constexpr PixelSize WorldPage{4096, 3072};
constexpr PixelSize SharedPage{2048, 2048};
// A picture with more pixels gets a page of its own size; few of those are on the screen at once.
constexpr size_t LargestShared = 512 * 512;

}  // namespace

// A texture that is filled one picture at a time.
class Atlas::Page {
public:
    Page(Host& host, PixelSize size) : _texture(host, size), _skyline(size.Width) {
        stbrp_init_target(&_packer, size.Width, size.Height, _skyline.data(), size.Width);
    }

    // None if there is no room, and then the picture stays as it is.
    std::optional<TextureRegion> TryStore(Picture& picture, Vec2 extent) {
        stbrp_rect place{.w = picture.Size.Width, .h = picture.Size.Height};
        if (!stbrp_pack_rects(&_packer, &place, 1)) return std::nullopt;
        _texture.Update({place.x, place.y, place.w, place.h}, std::move(picture.Pixels));
        const Vec2 corner(place.x + 1, place.y + 1), size(_texture.Size().Width, _texture.Size().Height);
        return TextureRegion{_texture.Id(), {corner / size, (corner + extent) / size}};
    }

private:
    Texture _texture;
    std::vector<stbrp_node> _skyline;
    stbrp_context _packer;
};

Atlas::Atlas(Host& host, Sprites& sprites) : _host(host), _sprites(sprites) {}

Atlas::~Atlas() = default;

TextureRegion Atlas::Region(Sprite sprite, float reduction) {
    int halvings = 0;
    for (; reduction > MaxReduction && halvings + 1 < SpriteData::CopyCount; reduction /= 2) ++halvings;
    std::optional<TextureRegion>& copy = _entries[&sprite.Data()].Copies[halvings];
    // An odd size was rounded up, but the picture in the copy is still exactly half as large.
    if (!copy) copy = Store(sprite, _sprites.Read(sprite, halvings), Vec2(sprite.Data().Pixels) / float(1 << halvings));
    return *copy;
}

TextureRegion Atlas::Blank() {
    if (!_white) _white = _sprites.Get("white");
    const TextureRegion region = Region(_white, 1);
    return {region.Id, {region.Uv.Center(), region.Uv.Center()}};
}

TextureRegion Atlas::Inverse(Sprite sprite) {
    std::optional<TextureRegion>& inverse = _entries[&sprite.Data()].Inverse;
    if (!inverse) {
        Picture picture = _sprites.Read(sprite, 0);
        for (Pixel& pixel : picture.Pixels) pixel.R = pixel.G = pixel.B = pixel.A = 255 - pixel.A;
        inverse = Store(sprite, std::move(picture), sprite.Data().Pixels);
    }
    return *inverse;
}

TextureRegion Atlas::Store(Sprite sprite, Picture picture, Vec2 extent) {
    const auto addPage = [this](PixelSize size) {
        return _pages.emplace_back(std::make_unique<Page>(_host, size)).get();
    };
    if (picture.Pixels.size() > LargestShared) return addPage(picture.Size)->TryStore(picture, extent).value();

    // The gaps in earlier pages stay empty: what is first drawn together should lie together.
    const bool isWorld = sprite.Data().Atlas == WorldAtlas;
    Page*& page = isWorld ? _openWorldPage : _openPage;
    if (const auto region = page ? page->TryStore(picture, extent) : std::nullopt) return *region;
    page = addPage(isWorld ? WorldPage : SharedPage);
    return page->TryStore(picture, extent).value();
}

}  // namespace engine
