#pragma once

#include <array>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

class JsonReader;

// Sprite pixels in one unit of the world.
inline constexpr float PixelsPerUnit = 100;

// What the baker recorded of a sprite. Rectangles are in sprite pixels from its origin, y up.
struct SpriteData {
    // Full size, a half, a quarter and an eighth.
    static constexpr int CopyCount = 4;

    std::string Name;
    // The native rectangle, and the part of it that is left when the clear margins are trimmed.
    Rect Box;
    Rect Quad;
    // Left, top, right, bottom; all 0 unless it is a nine-slice.
    Vec4 Border{0};
    // The quad's size in baked pixels.
    glm::ivec2 Pixels{0};
    // The file that holds its copies, where each of them starts, and where the last one ends.
    std::string Atlas;
    std::array<int, CopyCount + 1> Offsets{};
};

// A baked picture, or none: a handle that is as cheap as a pointer and lasts as long as the engine.
// In JSON it is a name such as "ui/icons/coin", or "" for none.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(const SpriteData& data) : _data(&data) {}

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // These throw when there is no sprite.
    const SpriteData& Data() const;
    const std::string& Name() const { return Data().Name; }
    Vec2 Size() const { return Data().Box.Size(); }
    bool IsSliced() const { return Data().Border != Vec4(0); }

private:
    const SpriteData* _data = nullptr;
};

void ReadJson(const JsonReader& json, Sprite& sprite);

}  // namespace engine
