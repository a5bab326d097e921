/*
 * Turns a pass's polygons into batches of triangles, each handed to the draw list with one call.
 * After Begin, each Add drops, clips or copies its polygon, picks a batch through BatchFor and
 * appends vertices and indices; Submit then writes the batches in order. Which batch may take a
 * polygon rests on a coarse grid over the viewport: sharing a cell counts as overlap, even if the
 * shapes do not touch.
 */
#include "engine/render/batcher.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Polygon {
    // A cut adds one corner to a convex polygon; the rest is room for what rounding does to a flat one.
    std::array<Vertex, 20> Corners;
    int Count = 0;

    void Add(const Vertex& corner) { Corners[Count++] = corner; }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [&](uint8_t Pixel::*which) {
        return uint8_t(Lerp<float>(a.Tint.*which, b.Tint.*which, t) + 0.5f);
    };
    return {Lerp(a.Position, b.Position, t),
            {channel(&Pixel::R), channel(&Pixel::G), channel(&Pixel::B), channel(&Pixel::A)},
            glm::clamp(Lerp(a.Uv, b.Uv, t), 0.f, 1.f)};
}

// What lies on one side (1 or -1) of a limit on an axis.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (int i = 0; i < polygon.Count; ++i) {
        const Vertex& a = polygon.Corners[i];
        const Vertex& b = polygon.Corners[(i + 1) % polygon.Count];
        const float depthA = (a.Position[axis] - limit) * side;
        const float depthB = (b.Position[axis] - limit) * side;
        if (depthA >= 0) kept.Add(a);
        // The edge crosses the limit where the depth is 0: depths 3 and -1 give t = 3 / 4. A
        // corner exactly on the limit has depth 0 and is kept above, so the strict test does not
        // add it twice.
        if (depthA * depthB < 0) kept.Add(Between(a, b, Clamp01(depthA / (depthA - depthB))));
    }
    return kept;
}

}  // namespace

void Batcher::Begin(PixelRect viewport) {
    _viewport = viewport;
    _batchCount = 0;
}

void Batcher::Add(TextureId texture, std::span<const Vertex> corners, const Rect& clip) {
    Rect bounds{corners[0].Position, corners[0].Position};
    for (const Vertex& corner : corners) {
        // The sum is not finite if either coordinate is not, and then the whole polygon is
        // dropped.
        if (!std::isfinite(corner.Position.x + corner.Position.y)) return;
        bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
    }
    const Rect visible = bounds.Intersection(clip);
    if (visible.IsEmpty()) return;

    Batch& batch = BatchFor(texture, visible);
    const int first = int(batch.Vertices.size());
    if (visible == bounds) {
        batch.Vertices.insert(batch.Vertices.end(), corners.begin(), corners.end());
    } else {
        Polygon polygon;
        for (const Vertex& corner : corners) polygon.Add(corner);
        for (const int axis : {0, 1}) {
            if (bounds.Min[axis] < clip.Min[axis]) polygon = Cut(polygon, axis, clip.Min[axis], 1);
            if (bounds.Max[axis] > clip.Max[axis]) polygon = Cut(polygon, axis, clip.Max[axis], -1);
        }
        batch.Vertices.insert(batch.Vertices.end(), polygon.Corners.begin(), polygon.Corners.begin() + polygon.Count);
    }
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, offset by
    // `first`.
    for (int i = first + 2; i < int(batch.Vertices.size()); ++i) {
        for (const int index : {first, i - 1, i}) batch.Indices.push_back(index);
    }
}

Batcher::Batch& Batcher::BatchFor(TextureId texture, const Rect& bounds) {
    const auto cellOf = [this](Vec2 point) {
        const Vec2 fraction = (point - Vec2(_viewport.X, _viewport.Y)) / Vec2(_viewport.Width, _viewport.Height);
        return glm::clamp(glm::ivec2(fraction * float(GridSize)), 0, GridSize - 1);
    };
    const glm::ivec2 first = cellOf(bounds.Min);
    const glm::ivec2 last = cellOf(bounds.Max);
    // One bit for each column touched: columns 2 to 4 shift all ones right by 61, leaving 111,
    // then left by 2.
    const uint64_t columns = ~uint64_t(0) >> (GridSize - 1 - (last.x - first.x)) << first.x;
    const auto rowsOf = [&](Batch& batch) { return std::span(batch.Cells).subspan(first.y, last.y - first.y + 1); };

    // It sinks until it meets something that it has to lie on.
    size_t chosen = _batchCount;
    for (size_t i = _batchCount; i-- > 0;) {
        // Tested before the overlap, because a polygon may lie on its own batch: it is appended,
        // and so drawn later. The walk goes on past a match, looking for a still earlier one.
        if (_batches[i].Texture == texture) chosen = i;
        if (std::ranges::any_of(rowsOf(_batches[i]), [columns](uint64_t row) { return row & columns; })) break;
    }
    if (chosen == _batchCount) {
        if (++_batchCount > _batches.size()) _batches.emplace_back();
        _batches[chosen].Texture = texture;
        _batches[chosen].Vertices.clear();
        _batches[chosen].Indices.clear();
        _batches[chosen].Cells.fill(0);
    }
    // From now on, polygons of other textures in these cells cannot sink below this batch.
    for (uint64_t& row : rowsOf(_batches[chosen])) row |= columns;
    return _batches[chosen];
}

void Batcher::Submit(DrawList& list) const {
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        list.Add(batch.Texture, _viewport, batch.Vertices, batch.Indices);
    }
}

}  // namespace engine
