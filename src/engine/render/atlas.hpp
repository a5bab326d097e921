#pragma once

#include <array>
#include <memory>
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

    void Add(const Sheet& sheet);

    Host& _host;
    Sprites& _sprites;
    Sprite _white;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<const SpriteData*, std::array<TextureRegion, Levels>> _copies;
    std::unordered_map<const SpriteData*, Texture> _inverses;
};

}  // namespace engine
