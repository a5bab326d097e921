#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/platform/draw_list.hpp"

namespace engine {

// Gathers a pass's polygons into few draw calls. It clips them itself, so that a clip rectangle
// never ends a batch, and lets a polygon join an earlier batch of its texture when it overlaps
// nothing that was drawn since. It keeps its memory from one pass to the next.
class Batcher {
public:
    void Begin(PixelRect viewport);
    // A convex polygon of at most four corners, and a clip rectangle within the viewport, in pixels.
    void Add(TextureId texture, std::span<const Vertex> corners, const Rect& clip);
    void Submit(DrawList& list) const;

private:
    static constexpr int GridSize = 64;
    struct Batch {
        TextureId Texture = TextureId::None;
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
        // A bit for each cell that it draws in, row by row of a grid over the viewport.
        std::array<uint64_t, GridSize> Cells{};
    };

    Batch& BatchFor(TextureId texture, const Rect& bounds);

    PixelRect _viewport;
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
};

}  // namespace engine
