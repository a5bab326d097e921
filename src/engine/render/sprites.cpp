/*
 * Reads the catalogue of baked sprites from sprites.json and unpacks single sprites from LZ4
 * blocks in atlas files. The first lookup loads the catalogue into the map, and the handles given
 * out point at its entries, so the map must stay as it is from then on. Names in JSON go through
 * Find, while Read opens the atlas anew for each copy and keeps no pixels.
 */
#include "engine/render/sprites.hpp"

#include <fstream>

#include <fmt/core.h>
#include <lz4.h>

#include "engine/core/context.hpp"
#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/ref.hpp"

namespace engine {
namespace {

// The baker writes [x, y, width, height] with y down.
Rect ReadSheetRect(const JsonReader& json) {
    const Vec4 rect = json.As<Vec4>();
    // Turning y over makes the sheet's lower edge the minimum: [2, 3, 10, 5] becomes (2, -8) to
    // (12, -3).
    return {{rect.x, -rect.y - rect.w}, {rect.x + rect.z, -rect.y}};
}

}  // namespace

const SpriteData& Sprite::Data() const {
    if (!_data) ThrowDeadReference("Sprite", false);
    return *_data;
}

void ReadJson(const JsonReader& json, Sprite& sprite) {
    sprite = nullptr;
    // Null and "" both mean none, so only a name that is written but unknown fails.
    if (json.IsNull() || json.Text().empty()) return;
    sprite = json.GetContext().Use<Sprites>().Find(json.Text());
    if (!sprite) json.Fail(Say("there is no sprite \"{}\"", Quote{json.Text()}));
}

Sprite Sprites::Find(std::string_view name) {
    // An empty map stands for not loaded yet. Load fills it only when all went well, so after a
    // failure the next lookup tries again.
    if (_sprites.empty()) Load();
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : Sprite(found->second);
}

Sprite Sprites::Get(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw std::out_of_range(fmt::format("There is no sprite \"{}\"", name));
    return sprite;
}

Picture Sprites::Read(Sprite sprite, int halvings) const {
    const SpriteData& data = sprite.Data();
    const std::string file = _folder + "/" + data.Atlas;
    // Copy n runs from Offsets[n] to Offsets[n + 1], so halvings goes from 0 to 3, and 4 makes
    // at() throw.
    const int length = std::max(data.Offsets.at(halvings + 1) - data.Offsets[halvings], 0);
    std::string block(length, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(data.Offsets[halvings]).read(block.data(), length);

    // Sides round up and gain a rim pixel at both ends: 101 by 50 halved once gives 53 by 27.
    const glm::ivec2 size = glm::ivec2(glm::ceil(Vec2(data.Pixels) / float(1 << halvings))) + 2;
    Picture picture{{size.x, size.y}, std::vector<Pixel>(size_t(size.x) * size.y)};
    const int bytes = int(picture.Pixels.size() * sizeof(Pixel));
    if (!stream || LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(picture.Row(0)), length, bytes) != bytes) {
        throw std::runtime_error(fmt::format("{}: cannot read the sprite {}", file, data.Name));
    }
    return picture;
}

void Sprites::Load() {
    const std::string file = _folder + "/sprites.json";
    const JsonDocument document = JsonDocument::Parse(ReadFile(file), file);
    const JsonReader entries = JsonReader(document).Field("sprites");

    decltype(_sprites) sprites;
    std::map<std::string, int> lengths;
    for (size_t i = 0; i < entries.EntryCount(); ++i) {
        const JsonReader entry = entries.ValueAt(i);
        SpriteData& data = sprites[entries.KeyAt(i)] = {.Name = entries.KeyAt(i),
                                                        .Box = ReadSheetRect(entry.Field("box")),
                                                        .Quad = ReadSheetRect(entry.Field("quad")),
                                                        .Pixels = entry.Field("pixels").As<Vec2>(),
                                                        .Atlas = entry.Field("atlas").Text()};
        entry.Read("border", data.Border);
        const JsonReader offsets = entry.Field("offsets");
        for (size_t copy = 0; copy < data.Offsets.size(); ++copy) data.Offsets[copy] = offsets.Item(copy).Int();
        lengths[data.Atlas] = std::max(lengths[data.Atlas], data.Offsets.back());
    }
    // A lost atlas should stop the start, rather than leave holes in the screens one after another.
    for (const auto& [atlas, length] : lengths) {
        const std::string path = _folder + "/" + atlas;
        // tellg gives -1 for a file that did not open, so one comparison catches a missing atlas
        // and a short one.
        if (std::ifstream(path, std::ios::binary | std::ios::ate).tellg() < length) {
            throw std::runtime_error(path + " is missing or cut short");
        }
    }
    _sprites = std::move(sprites);
}

}  // namespace engine
