#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/picture.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// The catalogue of baked sprites, by name. It is read on first use; pixels are read only when asked for.
class Sprites {
public:
    explicit Sprites(std::string bakedFolder) : _folder(std::move(bakedFolder)) {}

    // None when there is no such sprite.
    Sprite Find(std::string_view name);
    // The same, but there must be one.
    Sprite Get(std::string_view name);

    // The pixels of the sprite's quad, halved so many times, and a rim that repeats the outermost ones.
    Picture Read(Sprite sprite, int halvings) const;

private:
    void Load();

    std::string _folder;
    std::map<std::string, SpriteData, std::less<>> _sprites;
};

}  // namespace engine
