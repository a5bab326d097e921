#include "baker/art.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

#include "baker/image.hpp"
#include "baker/sheet.hpp"

namespace baker {
namespace {

using Json = nlohmann::json;

// Wide, so that an atlas is one texture; the game adds reduced copies below, and must stay within 4096.
constexpr int PageWidth = 4096;
constexpr int PageHeight = 2048;
constexpr int Extrusion = 2;
constexpr int MaxSpriteSide = PageHeight - 2 * Extrusion;

/// A drawing on its way into an atlas.
struct Sprite {
    baker::Drawing Drawing;
    std::string Key;
    Image Picture = {};
    Area Kept = {};  ///< The part of the picture that is packed.
};

using Page = std::vector<stbrp_rect>;

/// For plain rectangles, which then batch with the rest of the interface.
Drawing White() {
    return {"white",
            "the white sprite",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><path d="M0 0h4v4H0z" fill="#fff"/></svg>)",
            {0, 0, 4, 4},
            std::nullopt};
}

std::map<std::string, std::vector<Drawing>> ReadAtlases(const Path& art) {
    std::map<std::string, std::vector<Drawing>> atlases{{"ui", {White()}}};
    const Sheet palette(art / "palette.svg");
    for (const Path& folder : ListFolder(art)) {
        for (const Path& file : ListFolder(folder)) {
            if (file.extension() != ".svg") continue;
            std::ranges::move(Sheet(file, &palette).Drawings(), std::back_inserter(atlases[folder.filename()]));
        }
    }
    return atlases;
}

void Render(Sprite& sprite, const Cache& cache) {
    const Path entry = cache.Get(sprite.Key, [&](const Path& folder) {
        WriteFile(folder / "sprite.svg", sprite.Drawing.Svg);
        RunTool({"rsvg-convert", "--output", folder / "sprite.png", folder / "sprite.svg"});
    });
    sprite.Picture = Image::Load(entry / "sprite.png");
    sprite.Kept = sprite.Drawing.Border ? sprite.Picture.Whole() : sprite.Picture.Drawn();
    if (std::max(sprite.Kept.Width, sprite.Kept.Height) > MaxSpriteSide) {
        throw std::runtime_error(fmt::format("{} x {} pixels do not fit a page ({} at most); lower its data-scale",
                                             sprite.Kept.Width, sprite.Kept.Height, MaxSpriteSide));
    }
}

/// Fills one page after another. A rectangle's id is its sprite's index.
std::vector<Page> Pack(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> waiting;
    for (const Sprite& sprite : sprites) {
        stbrp_rect rectangle{};
        rectangle.id = static_cast<int>(waiting.size());
        rectangle.w = sprite.Kept.Width + 2 * Extrusion;
        rectangle.h = sprite.Kept.Height + 2 * Extrusion;
        waiting.push_back(rectangle);
    }
    std::vector<Page> pages;
    std::vector<stbrp_node> nodes(PageWidth);
    const auto isPacked = [](const stbrp_rect& rectangle) { return rectangle.was_packed != 0; };
    while (!waiting.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, PageWidth, PageHeight, nodes.data(), PageWidth);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        std::ranges::copy_if(waiting, std::back_inserter(pages.emplace_back()), isPacked);
        std::erase_if(waiting, isPacked);
    }
    return pages;
}

Json Describe(const Sprite& sprite, int x, int y) {
    const auto [boxX, boxY, boxWidth, boxHeight] = sprite.Drawing.Box;
    const double unitsAcross = boxWidth / sprite.Picture.Whole().Width;
    const double unitsDown = boxHeight / sprite.Picture.Whole().Height;
    const Area kept = sprite.Kept;
    std::array quad{boxX + kept.X * unitsAcross, boxY + kept.Y * unitsDown, kept.Width * unitsAcross,
                    kept.Height * unitsDown};
    for (double& number : quad) number = std::round(number * 1000) / 1000;

    Json entry{{"pixels", {x, y, kept.Width, kept.Height}}, {"box", sprite.Drawing.Box}, {"quad", quad}};
    if (sprite.Drawing.Border) entry["border"] = *sprite.Drawing.Border;
    return entry;
}

/// Writes the page's picture, and returns its entry with those of its sprites.
Json WritePage(const Page& page, const std::vector<Sprite>& sprites, const Path& file) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& place : page) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Image picture(width, height);
    Json entry{{"file", file.filename().string()}, {"size", {width, height}}};
    for (const stbrp_rect& place : page) {
        const Sprite& sprite = sprites[static_cast<std::size_t>(place.id)];
        const int x = place.x + Extrusion;
        const int y = place.y + Extrusion;
        picture.Paste(sprite.Picture, sprite.Kept, x, y, Extrusion);
        entry["sprites"][sprite.Drawing.Name] = Describe(sprite, x, y);
    }
    picture.Save(file);
    return entry;
}

/// The cache entry that holds the atlas's pages, and pages.json to tell what is on them.
Path BakeAtlas(const std::string& atlas, std::vector<Drawing> drawings, Cache& cache) {
    std::vector<Sprite> sprites;
    std::string inputs = fmt::format("{} {} {}", atlas, PageWidth, PageHeight);
    for (Drawing& drawing : drawings) {
        std::string key = cache.Key(drawing.Svg);
        inputs += fmt::format("\n{} {}", drawing.Name, key);
        sprites.push_back({std::move(drawing), std::move(key)});
    }
    return cache.Get(cache.Key(inputs), [&](const Path& folder) {
        ParallelFor(sprites.size(), [&](std::size_t index) {
            Blaming(sprites[index].Drawing.Source, [&] { Render(sprites[index], cache); });
        });
        const std::vector<Page> pages = Pack(sprites);
        std::vector<Json> entries(pages.size());
        ParallelFor(pages.size(), [&](std::size_t index) {
            entries[index] = WritePage(pages[index], sprites, folder / fmt::format("{}_{}.png", atlas, index));
        });
        WriteFile(folder / "pages.json", Json(entries).dump());
    });
}

}  // namespace

void BakeArt(const Path& art, Cache& cache, Output& output) {
    Json pages = Json::array();
    Json sprites = Json::object();
    for (auto& [atlas, drawings] : ReadAtlases(art)) {
        const Path entry = BakeAtlas(atlas, std::move(drawings), cache);
        for (Json& page : Json::parse(ReadFile(entry / "pages.json"))) {
            for (Json& sprite : page["sprites"]) sprite["page"] = pages.size();
            sprites.update(page["sprites"]);
            page.erase("sprites");
            const std::string file = page["file"];
            output.AddFile(file, entry / file);
            pages.push_back(std::move(page));
        }
    }
    output.AddText("sprites.json", Json{{"pages", std::move(pages)}, {"sprites", std::move(sprites)}}.dump());
}

}  // namespace baker
