#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// A texture of the host. Drawn with None, triangles show their colours alone; as a target it is the window.
enum class TextureId : uint32_t { None };

struct PixelSize {
    int Width = 0, Height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Counted from the top left, y down.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A colour whose channels are already multiplied by its alpha, as all textures and vertices are.
// One blend mode then serves everything: a colour with alpha 0 adds its light.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    // `additive` goes from 0, which covers what lies below, to 1, which only adds to it.
    static Pixel From(Color color, float additive = 0);
    bool operator==(const Pixel&) const = default;
};

struct Vertex {
    // In the target's pixels from the top left.
    Vec2 Position;
    Pixel Tint;
    // From (0, 0) at the texture's top left to (1, 1), and never beyond.
    Vec2 Uv;
};

// A run of triangles that share a texture and a clip rectangle.
struct DrawCommand {
    TextureId Texture;
    PixelRect Clip;
    int FirstIndex;
    int IndexCount;
};

// Clears one target and draws into it.
struct DrawPass {
    TextureId Target;
    Pixel ClearColor;
    std::vector<DrawCommand> Commands;
};

// One whole picture, as passes in drawing order. A host need not be given every frame's picture,
// so a list draws anew every render target that it shows.
class DrawList {
public:
    void Clear();
    void BeginPass(TextureId target, Pixel clearColor);
    // Adds triangles to the last pass, joining them to its last command where that is possible.
    // The indices count from the first of these vertices.
    void Add(TextureId texture, PixelRect clip, std::span<const Vertex> vertices, std::span<const int> indices);
    // The corners go round the quad.
    void AddQuad(TextureId texture, PixelRect clip, std::span<const Vertex, 4> corners);

    const std::vector<DrawPass>& Passes() const { return _passes; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::vector<DrawPass> _passes;
    // The memory of cleared passes, for the next picture.
    std::vector<std::vector<DrawCommand>> _spareCommands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
