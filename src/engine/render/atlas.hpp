#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// The sprites' textures. A page is loaded when one of its sprites is first drawn, and gets reduced
// copies of them all, so that a sprite drawn small neither shimmers nor needs another draw call.
class Atlas {
public:
    Atlas(Host& host, Sprites& sprites) : _host(host), _sprites(sprites) {}

    // The copy of the sprite's quad that suits so many of its baked pixels to a pixel of the target.
    TextureRegion Region(Sprite sprite, float reduction);
    // Solid white.
    TextureRegion Blank();
    // White where the sprite's quad is clear, and clear where it is solid.
    TextureRegion Inverse(Sprite sprite);

    // Loads the pages that are not yet loaded, side by side.
    void LoadAll();

private:
    // Full size, a half, a quarter and an eighth.
    static constexpr size_t Levels = 4;
    struct Sheet;
    struct Entry {
        std::array<TextureRegion, Levels> Copies;
        // Kept until the inverse is made of it: reading the page again would stall the game.
        std::vector<uint8_t> Alpha;
        std::optional<Texture> Inverse;
    };

    Entry& EntryOf(Sprite sprite);
    void Add(Sheet sheet);

    Host& _host;
    Sprites& _sprites;
    Sprite _white;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<const SpriteData*, Entry> _entries;
};

}  // namespace engine
