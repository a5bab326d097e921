#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// The sprites' textures. It holds only what has been drawn, in the sizes it was drawn at: a sprite drawn
// small uses a reduced copy, and does not shimmer. Small copies share pages, and so draw calls.
class Atlas {
public:
    Atlas(Host& host, Sprites& sprites);
    ~Atlas();

    // The copy of the sprite's quad that suits so many of its baked pixels to a pixel of the target.
    TextureRegion Region(Sprite sprite, float reduction);
    // Solid white.
    TextureRegion Blank();
    // White where the sprite's quad is clear, and clear where it is solid.
    TextureRegion Inverse(Sprite sprite);

private:
    class Page;
    struct Entry {
        std::array<std::optional<TextureRegion>, SpriteData::CopyCount> Copies;
        std::optional<TextureRegion> Inverse;
    };

    // Finds room for a sprite's picture with a rim, and returns so much of what lies within the rim.
    TextureRegion Store(Sprite sprite, Picture picture, Vec2 extent);

    Host& _host;
    Sprites& _sprites;
    Sprite _white;
    std::vector<std::unique_ptr<Page>> _pages;
    // Those that small copies go to.
    Page* _openPage = nullptr;
    Page* _openWorldPage = nullptr;
    std::unordered_map<const SpriteData*, Entry> _entries;
};

}  // namespace engine
