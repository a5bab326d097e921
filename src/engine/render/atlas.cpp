#include "engine/render/atlas.hpp"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>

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

std::vector<uint8_t> AlphaOf(Picture& page, PixelRect area) {
    std::vector<uint8_t> alpha(size_t(area.Width) * area.Height);
    uint8_t* next = alpha.data();
    for (int y = 0; y < area.Height; ++y) {
        const Pixel* row = page.Row(area.Y + y) + area.X;
        for (int x = 0; x < area.Width; ++x) *next++ = row[x].A;
    }
    return alpha;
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
    struct Member {
        Sprite Item;
        std::array<PixelRect, Levels> Areas;
        std::vector<uint8_t> Alpha;
    };

    Picture Image;
    std::vector<Member> Members;

    explicit Sheet(const Sprites::Page& page) : Image(ReadPage(page)) {
        for (const Sprite sprite : page.Members) {
            Members.push_back({sprite, {AreaOf(sprite)}, AlphaOf(Image, AreaOf(sprite))});
        }
        // Tallest first, so that the rows are well filled.
        std::ranges::stable_sort(Members, std::greater(), [](const Member& member) { return member.Areas[0].Height; });
        Annex annex(Image);
        for (size_t level = 1; level < Levels; ++level) {
            for (Member& member : Members) member.Areas[level] = annex.AddHalf(member.Areas[level - 1]);
        }
    }
};

TextureRegion Atlas::Region(Sprite sprite, float reduction) {
    size_t level = 0;
    for (; reduction > MaxReduction && level + 1 < Levels; reduction /= 2) ++level;
    return EntryOf(sprite).Copies[level];
}

TextureRegion Atlas::Blank() {
    if (!_white) _white = _sprites.Get("white");
    const TextureRegion region = Region(_white, 1);
    return {region.Id, {region.Uv.Center(), region.Uv.Center()}};
}

TextureRegion Atlas::Inverse(Sprite sprite) {
    Entry& entry = EntryOf(sprite);
    if (!entry.Inverse) {
        std::vector<Pixel> pixels;
        for (const uint8_t alpha : std::exchange(entry.Alpha, {})) {
            const uint8_t cover = 255 - alpha;
            pixels.push_back({cover, cover, cover, cover});
        }
        entry.Inverse.emplace(_host, PixelSize{AreaOf(sprite).Width, AreaOf(sprite).Height}, pixels);
    }
    return {entry.Inverse->Id()};
}

void Atlas::LoadAll() {
    std::vector<std::future<Sheet>> sheets;
    for (const Sprites::Page& page : _sprites.Pages()) {
        if (page.Members.empty() || _entries.contains(&page.Members.front().Data())) continue;
        sheets.push_back(std::async(std::launch::async, [&page] { return Sheet(page); }));
    }
    for (std::future<Sheet>& sheet : sheets) Add(sheet.get());
}

Atlas::Entry& Atlas::EntryOf(Sprite sprite) {
    if (const auto found = _entries.find(&sprite.Data()); found != _entries.end()) return found->second;
    Add(Sheet(_sprites.PageOf(sprite)));
    return _entries.at(&sprite.Data());
}

void Atlas::Add(Sheet sheet) {
    const PixelSize size = sheet.Image.Size;
    const TextureId id = _pages.emplace_back(std::make_unique<Texture>(_host, size, sheet.Image.Pixels))->Id();
    const Vec2 texel = 1.f / Vec2(size.Width, size.Height);
    for (auto& [sprite, areas, alpha] : sheet.Members) {
        Entry& entry = _entries[&sprite.Data()];
        entry.Alpha = std::move(alpha);
        // An odd size was rounded up, but the picture in the copy is still exactly half as large.
        Vec2 extent(areas[0].Width, areas[0].Height);
        for (size_t level = 0; level < Levels; ++level, extent /= 2) {
            const Vec2 corner(areas[level].X, areas[level].Y);
            entry.Copies[level] = {id, {corner * texel, (corner + extent) * texel}};
        }
    }
}

}  // namespace engine
