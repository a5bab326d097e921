#include "engine/render/atlas.hpp"

#include <algorithm>
#include <future>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/picture.hpp"

namespace engine {
namespace {

// Filtering blends two pixels across, so from about here on it would skip some.
constexpr float MaxReduction = 2.15f;

Picture ReadPage(const Sprites::Page& page) {
    Picture picture = Picture::Load(page.File);
    const auto [width, height] = picture.Size;
    for (const Sprite sprite : page.Members) {
        const glm::ivec4 area = sprite.Data().Pixels;
        // Each sprite has a margin on the page, so that a row has room for its reduced copy too.
        if (std::min({area.x, area.y, area.z, area.w}) < 1 || area.x + area.z >= width || area.y + area.w >= height) {
            throw std::runtime_error(fmt::format("{}: the sprite {} is not on the page", page.File, sprite.Name()));
        }
    }
    return picture;
}

PixelRect AreaOf(Sprite sprite) {
    const glm::ivec4 area = sprite.Data().Pixels;
    return {area.x, area.y, area.z, area.w};
}

// Writes one area at half its size to another, and repeats the edge pixels once around it.
void Halve(Picture& page, PixelRect from, PixelRect to) {
    for (int y = -1; y <= to.Height; ++y) {
        const int top = 2 * std::clamp(y, 0, to.Height - 1);
        const Pixel* upper = page.Row(from.Y + top) + from.X;
        const Pixel* lower = page.Row(from.Y + std::min(top + 1, from.Height - 1)) + from.X;
        Pixel* row = page.Row(to.Y + y) + to.X;
        for (int x = 0; x < to.Width; ++x) {
            const int next = std::min(2 * x + 1, from.Width - 1);
            const Pixel a = upper[2 * x], b = upper[next], c = lower[2 * x], d = lower[next];
            row[x] = {uint8_t((a.R + b.R + c.R + d.R + 2) / 4), uint8_t((a.G + b.G + c.G + d.G + 2) / 4),
                      uint8_t((a.B + b.B + c.B + d.B + 2) / 4), uint8_t((a.A + b.A + c.A + d.A + 2) / 4)};
        }
        row[-1] = row[0];
        row[to.Width] = row[to.Width - 1];
    }
}

// Finds room for reduced copies in rows below a page's own pixels, and makes the page that much taller.
class Annex {
public:
    explicit Annex(Picture& page) : _page(page), _y(page.Size.Height) {}

    PixelRect AddHalf(PixelRect from) {
        const int width = (from.Width + 1) / 2, height = (from.Height + 1) / 2;
        if (_x + width + 2 > _page.Size.Width) _x = 0, _y = _page.Size.Height;
        const PixelRect to{_x + 1, _y + 1, width, height};
        _x += width + 2;
        _page.Size.Height = std::max(_page.Size.Height, _y + height + 2);
        _page.Pixels.resize(size_t(_page.Size.Width) * _page.Size.Height);
        Halve(_page, from, to);
        return to;
    }

private:
    Picture& _page;
    int _x = 0;
    int _y;
};

}  // namespace

// A page's pixels with the reduced copies added, and where each sprite's copies lie.
struct Atlas::Sheet {
    Picture Image;
    std::vector<std::pair<Sprite, std::array<PixelRect, Levels>>> Members;

    explicit Sheet(const Sprites::Page& page) : Image(ReadPage(page)) {
        for (const Sprite sprite : page.Members) Members.push_back({sprite, {AreaOf(sprite)}});
        // Tallest first, so that the rows are well filled.
        std::ranges::stable_sort(Members, std::greater(), [](const auto& member) { return member.second[0].Height; });
        Annex annex(Image);
        for (size_t level = 1; level < Levels; ++level) {
            for (auto& [sprite, areas] : Members) areas[level] = annex.AddHalf(areas[level - 1]);
        }
    }
};

TextureRegion Atlas::Region(Sprite sprite, float reduction) {
    if (!_copies.contains(&sprite.Data())) Add(Sheet(_sprites.PageOf(sprite)));
    size_t level = 0;
    for (; reduction > MaxReduction && level + 1 < Levels; reduction /= 2) ++level;
    return _copies.at(&sprite.Data())[level];
}

TextureRegion Atlas::Blank() {
    if (!_white) _white = _sprites.Get("white");
    const TextureRegion region = Region(_white, 1);
    return {region.Id, {region.Uv.Center(), region.Uv.Center()}};
}

TextureRegion Atlas::Inverse(Sprite sprite) {
    auto found = _inverses.find(&sprite.Data());
    if (found == _inverses.end()) {
        Picture page = ReadPage(_sprites.PageOf(sprite));
        const PixelRect area = AreaOf(sprite);
        std::vector<Pixel> pixels;
        for (int y = 0; y < area.Height; ++y) {
            for (const Pixel pixel : std::span(page.Row(area.Y + y) + area.X, area.Width)) {
                const uint8_t cover = 255 - pixel.A;
                pixels.push_back({cover, cover, cover, cover});
            }
        }
        found = _inverses.try_emplace(&sprite.Data(), _host, PixelSize{area.Width, area.Height}, pixels).first;
    }
    return {found->second.Id()};
}

void Atlas::LoadAll() {
    std::vector<std::future<Sheet>> sheets;
    for (const Sprites::Page& page : _sprites.Pages()) {
        if (page.Members.empty() || _copies.contains(&page.Members.front().Data())) continue;
        sheets.push_back(std::async(std::launch::async, [&page] { return Sheet(page); }));
    }
    for (std::future<Sheet>& sheet : sheets) Add(sheet.get());
}

void Atlas::Add(const Sheet& sheet) {
    const PixelSize size = sheet.Image.Size;
    const TextureId id = _pages.emplace_back(std::make_unique<Texture>(_host, size, sheet.Image.Pixels))->Id();
    const Vec2 texel = 1.f / Vec2(size.Width, size.Height);
    for (const auto& [sprite, areas] : sheet.Members) {
        // An odd size was rounded up, but the picture in the copy is still exactly half as large.
        Vec2 extent(areas[0].Width, areas[0].Height);
        for (size_t level = 0; level < Levels; ++level, extent /= 2) {
            const Vec2 corner(areas[level].X, areas[level].Y);
            _copies[&sprite.Data()][level] = {id, {corner * texel, (corner + extent) * texel}};
        }
    }
}

}  // namespace engine
