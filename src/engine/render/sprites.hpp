#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

// The catalogue of baked sprites, by name. It is read on first use and touches no picture.
class Sprites {
public:
    struct Page {
        std::string File;
        std::vector<Sprite> Members;
    };

    explicit Sprites(std::string bakedFolder) : _folder(std::move(bakedFolder)) {}

    // None when there is no such sprite.
    Sprite Find(std::string_view name);
    // The same, but there must be one.
    Sprite Get(std::string_view name);

    const std::vector<Page>& Pages();
    const Page& PageOf(Sprite sprite) const { return _pages.at(sprite.Data().Page); }

private:
    void Load();

    std::string _folder;
    std::vector<Page> _pages;
    std::map<std::string, SpriteData, std::less<>> _sprites;
};

}  // namespace engine
