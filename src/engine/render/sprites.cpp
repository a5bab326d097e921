#include "engine/render/sprites.hpp"

#include <fmt/core.h>

#include "engine/core/context.hpp"
#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/ref.hpp"

namespace engine {
namespace {

// The baker writes [x, y, width, height] with y down.
Rect ReadSheetRect(const JsonReader& json) {
    const Vec4 rect = json.As<Vec4>();
    return {{rect.x, -rect.y - rect.w}, {rect.x + rect.z, -rect.y}};
}

}  // namespace

const SpriteData& Sprite::Data() const {
    if (!_data) ThrowDeadReference("Sprite", false);
    return *_data;
}

void ReadJson(const JsonReader& json, Sprite& sprite) {
    sprite = nullptr;
    if (json.IsNull() || json.Text().empty()) return;
    sprite = json.GetContext().Use<Sprites>().Find(json.Text());
    if (!sprite) json.Fail(fmt::format("there is no sprite \"{}\"", json.Text()));
}

Sprite Sprites::Find(std::string_view name) {
    if (_sprites.empty()) Load();
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : Sprite(found->second);
}

Sprite Sprites::Get(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw std::out_of_range(fmt::format("There is no sprite \"{}\"", name));
    return sprite;
}

const std::vector<Sprites::Page>& Sprites::Pages() {
    if (_sprites.empty()) Load();
    return _pages;
}

void Sprites::Load() {
    const std::string file = _folder + "/sprites.json";
    const JsonDocument document = JsonDocument::Parse(ReadFile(file), file);
    const JsonReader pageList = JsonReader(document).Field("pages");
    const JsonReader entries = JsonReader(document).Field("sprites");

    std::vector<Page> pages;
    for (size_t i = 0; i < pageList.Size(); ++i) {
        pages.push_back({.File = _folder + "/" + pageList.Item(i).Field("file").Text()});
    }
    decltype(_sprites) sprites;
    for (size_t i = 0; i < entries.EntryCount(); ++i) {
        const JsonReader entry = entries.ValueAt(i);
        SpriteData& data = sprites[entries.KeyAt(i)] = {.Name = entries.KeyAt(i),
                                                        .Box = ReadSheetRect(entry.Field("box")),
                                                        .Quad = ReadSheetRect(entry.Field("quad")),
                                                        .Page = entry.Field("page").Int(),
                                                        .Pixels = entry.Field("pixels").As<Vec4>()};
        entry.Read("border", data.Border);
        if (size_t(data.Page) >= pages.size()) entry.Field("page").Fail("there is no such page");
        pages[data.Page].Members.emplace_back(data);
    }
    _pages = std::move(pages);
    _sprites = std::move(sprites);
}

}  // namespace engine
