/*
 * Turns folders of SVG drawings into atlas files and one sprites.json that tells where each sprite
 * lies in them. Each folder with drawings becomes an atlas: they are rendered, cut, stored at four
 * sizes and joined byte after byte. Single renderings and whole atlases both go through the cache,
 * under keys made from their inputs.
 */
#include "baker/art.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "baker/image.hpp"
#include "baker/sheet.hpp"

namespace baker {
namespace {

using Json = nlohmann::json;

// With its rim, the largest texture that every device takes.
constexpr int MaxSpriteSide = 2046;
/// Full size, a half, a quarter and an eighth.
constexpr int CopyCount = 4;

/// A drawing on its way into an atlas.
struct Sprite {
    baker::Drawing Drawing;
    std::string Key;
    Json Entry = {};
    std::vector<std::string> Copies = {};
};

/// For plain rectangles, which then batch with the rest of the interface.
Drawing White() {
    return {"white",
            "the white sprite",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><path d="M0 0h4v4H0z" fill="#fff"/></svg>)",
            {0, 0, 4, 4},
            std::nullopt};
}

std::map<std::string, std::vector<Drawing>> ReadAtlases(const Path& art) {
    // Seeding ui with the white sprite means that this atlas exists even without a folder of its
    // name.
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

Json Describe(const Drawing& drawing, Area whole, Area kept) {
    const auto [boxX, boxY, boxWidth, boxHeight] = drawing.Box;
    const double unitsAcross = boxWidth / whole.Width;
    const double unitsDown = boxHeight / whole.Height;
    // The kept pixels in the drawing's own units. A box of 200 x 100 units drawn at 100 x 50
    // pixels has 2 units a pixel, so 30 x 20 pixels kept at 10, 5 give the quad 20, 10, 60, 40.
    std::array quad{boxX + kept.X * unitsAcross, boxY + kept.Y * unitsDown, kept.Width * unitsAcross,
                    kept.Height * unitsDown};
    for (double& number : quad) number = std::round(number * 1000) / 1000;

    Json entry{{"pixels", {kept.Width, kept.Height}}, {"box", drawing.Box}, {"quad", quad}};
    if (drawing.Border) entry["border"] = *drawing.Border;
    return entry;
}

void Render(Sprite& sprite, const Cache& cache) {
    const Path entry = cache.Get(sprite.Key, [&](const Path& folder) {
        WriteFile(folder / "sprite.svg", sprite.Drawing.Svg);
        RunTool({"rsvg-convert", "--output", folder / "sprite.png", folder / "sprite.svg"});
    });
    const Image picture = Image::Load(entry / "sprite.png");
    const Area kept = sprite.Drawing.Border ? picture.Whole() : picture.Drawn();
    if (std::max(kept.Width, kept.Height) > MaxSpriteSide) {
        throw std::runtime_error(fmt::format("{} x {} pixels do not fit a texture ({} at most); lower its data-scale",
                                             kept.Width, kept.Height, MaxSpriteSide));
    }
    sprite.Entry = Describe(sprite.Drawing, picture.Whole(), kept);
    // The number of copies ends the loop, so Copies must start empty. Each half is made from the
    // copy without its rim, so rims do not add up: 200 x 120 kept pixels are stored as 202 x 122,
    // then 102 x 62.
    for (Image copy = picture.Cut(kept); sprite.Copies.size() < CopyCount; copy = copy.Halved()) {
        // The rim keeps filtering from reaching a neighbour, so tiles and slices show no seams.
        sprite.Copies.push_back(copy.Cut({-1, -1, copy.Whole().Width + 2, copy.Whole().Height + 2}).Compressed());
    }
}

/// The cache entry that holds the atlas's file, and sprites.json to tell what is in it.
Path BakeAtlas(const std::string& file, std::vector<Drawing> drawings, Cache& cache) {
    std::vector<Sprite> sprites;
    std::string inputs = file;
    for (Drawing& drawing : drawings) {
        std::string key = cache.Key(drawing.Svg);
        // Name and order count as well as content, so renaming or moving a drawing gives the atlas
        // another key.
        inputs += fmt::format("\n{} {}", drawing.Name, key);
        sprites.push_back({std::move(drawing), std::move(key)});
    }
    return cache.Get(cache.Key(inputs), [&](const Path& folder) {
        ParallelFor(sprites.size(), [&](std::size_t index) {
            Blaming(sprites[index].Drawing.Source, [&] { Render(sprites[index], cache); });
        });
        std::string bytes;
        Json entries = Json::object();
        // Joined in the order of the drawings once all are rendered, so the layout does not depend
        // on which finished first.
        for (const Sprite& sprite : sprites) {
            Json& entry = entries[sprite.Drawing.Name] = sprite.Entry;
            entry["atlas"] = file;
            // First the start, then the end of each copy: copies of 800, 200, 50 and 20 bytes from
            // 1000 on give 1000, 1800, 2000, 2050, 2070.
            entry["offsets"].push_back(bytes.size());
            for (const std::string& copy : sprite.Copies) entry["offsets"].push_back(bytes.append(copy).size());
        }
        WriteFile(folder / file, bytes);
        WriteFile(folder / "sprites.json", entries.dump());
    });
}

}  // namespace

void BakeArt(const Path& art, Cache& cache, Output& output) {
    Json sprites = Json::object();
    for (auto& [atlas, drawings] : ReadAtlases(art)) {
        const std::string file = atlas + ".atlas";
        const Path entry = BakeAtlas(file, std::move(drawings), cache);
        // update replaces an entry of the same name, so sprite names must differ across all
        // atlases.
        sprites.update(Json::parse(ReadFile(entry / "sprites.json")));
        output.AddFile(file, entry / file);
    }
    output.AddText("sprites.json", Json{{"sprites", std::move(sprites)}}.dump());
}

}  // namespace baker
