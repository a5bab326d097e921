/*
 * Turns sprites, rectangles, pictures and loose triangles into vertices in the target's pixels and
 * hands them to the batcher with the clip rectangle in force. Begin comes first in each picture,
 * since it puts the viewport at the bottom of the clip stack that the drawing calls read; SetView
 * then decides how the world maps to pixels for the calls after it. Sprites are cut into cells by
 * AddSprite, and those, like plain rectangles, become four corners in AddQuad.
 */
#include "engine/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/atlas.hpp"

namespace engine {
namespace {

// Blending travels in the vertex colour, so the batcher is told only of a texture and a clip.
Pixel TintOf(Paint paint) {
    return Pixel::From(paint.Tint, paint.Additive ? 1 : 0);
}

// Where a sprite's trimmed quad lies when its native rectangle is stretched over `rect`.
Rect QuadWithin(const SpriteData& sprite, const Rect& rect) {
    // With a native box 100 wide and a rectangle 200 wide the scale is 2, so a quad trimmed by 10
    // on the left starts 20 inside the rectangle.
    const Vec2 scale = rect.Size() / sprite.Box.Size();
    return {rect.Min + (sprite.Quad.Min - sprite.Box.Min) * scale,
            rect.Max + (sprite.Quad.Max - sprite.Box.Max) * scale};
}

bool IsSliced(const SpriteData& sprite, const SpriteFit& fit) {
    // A sprite without borders is stretched whole even when slicing is asked for.
    return fit.Sliced && sprite.Border != Vec4(0);
}

// The scale at which a nine-slice's borders fit the rectangle; the same on both axes, to keep corners round.
float BorderScale(const SpriteData& sprite, const Rect& rect, const SpriteFit& fit) {
    // Borders of 20 and 20 in a rectangle 30 wide leave room for a scale of 0.75, at which the
    // middle column has no width left. An axis without borders divides by zero, and the infinite
    // result then sets no limit.
    const Vec2 room = rect.Size() / Vec2(sprite.Border.x + sprite.Border.z, sprite.Border.y + sprite.Border.w);
    return std::min({fit.BorderScale, room.x, room.y});
}

}  // namespace

// From a local plane to the target's pixels.
class Painter::Projection {
public:
    // Local points have no depth, so the matrix's third column is left out. There is no division
    // by w either: the matrices must be affine.
    Projection(const Mat4& worldToPixels, const Mat4& toWorld)
        : _x(worldToPixels * toWorld[0]), _y(worldToPixels * toWorld[1]), _origin(worldToPixels * toWorld[3]) {}

    Vec2 operator()(Vec2 point) const { return _origin + _x * point.x + _y * point.y; }
    Vec2 Scale() const { return {glm::length(_x), glm::length(_y)}; }
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        // Absolute values make the box enclose a turned rectangle: a square of 10 turned by 45
        // degrees reaches about 7.07 each way.
        const Vec2 reach = (glm::abs(_x) * rect.Size().x + glm::abs(_y) * rect.Size().y) * 0.5f;
        return {center - reach, center + reach};
    }
    // Tests the enclosing box, so a turned rectangle may pass although only its box touches the
    // clip.
    bool Reaches(const Rect& rect, const Rect& clip) const { return !Bounds(rect).Intersection(clip).IsEmpty(); }

private:
    Vec2 _x, _y, _origin;
};

void Painter::Begin(PixelRect viewport, float density) {
    _batcher.Begin(viewport);
    _density = density;
    // Replaces the whole stack, so clips left from the last picture cannot leak into this one.
    _clips = {Rect{Vec2(viewport.X, viewport.Y), Vec2(viewport.X + viewport.Width, viewport.Y + viewport.Height)}};
    _shownPictures.clear();
}

void Painter::SetView(const Mat4& worldToPixels) {
    // What was drawn or clipped before is already in pixels and stays where it is.
    _worldToPixels = worldToPixels;
}

void Painter::DrawSprite(const Mat4& toWorld, Sprite sprite, Paint paint) {
    if (sprite) DrawSprite(toWorld, sprite, sprite.Data().Box, paint);
}

void Painter::DrawSprite(const Mat4& toWorld, Sprite sprite, const Rect& rect, Paint paint, const SpriteFit& fit) {
    if (!sprite || paint.Tint.A <= 0 || rect.IsEmpty()) return;
    const Projection projection(_worldToPixels, toWorld);
    // Comes before the atlas is asked for a region, so that unseen sprites ask for none.
    if (!projection.Reaches(rect, _clips.back())) return;

    const SpriteData& data = sprite.Data();
    const Vec2 stretch = IsSliced(data, fit) ? Vec2(BorderScale(data, rect, fit)) : rect.Size() / data.Box.Size();
    // Source pixels for each target pixel: 200 pixels across 100 units, stretched by 0.5 at 2
    // pixels to the unit, give 2.
    const Vec2 reduction = Vec2(data.Pixels) / (data.Quad.Size() * stretch * projection.Scale());
    // The atlas takes a single reduction, so the axes are averaged geometrically: 4 and 1 become
    // 2.
    AddSprite(projection, _atlas.Region(sprite, std::sqrt(reduction.x * reduction.y)), data, rect, TintOf(paint), fit);
}

void Painter::DrawRect(const Mat4& toWorld, const Rect& rect, Paint paint) {
    if (paint.Tint.A > 0) DrawQuad(toWorld, _atlas.Blank(), rect, paint);
}

void Painter::DrawPicture(const Mat4& toWorld, RenderTexture& picture, const Rect& rect, Paint paint) {
    if (paint.Tint.A <= 0 || !IsVisible(toWorld, rect)) return;
    // Only pictures that passed the visibility test are listed, each once; the Renderer decides
    // from this list which targets to draw.
    if (std::ranges::count(_shownPictures, &picture) == 0) _shownPictures.push_back(&picture);
    DrawQuad(toWorld, {picture.Backing(_host, _density).Id()}, rect, paint);
}

void Painter::DrawQuad(const Mat4& toWorld, const TextureRegion& region, const Rect& rect, Paint paint) {
    AddQuad(Projection(_worldToPixels, toWorld), region, rect, TintOf(paint));
}

void Painter::DrawTriangles(const Mat4& toWorld, TextureId texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    const Projection projection(_worldToPixels, toWorld);
    // One or two indices left over at the end are ignored.
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        std::array corners{vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]};
        for (Vertex& corner : corners) corner.Position = projection(corner.Position);
        _batcher.Add(texture, corners, _clips.back());
    }
}

void Painter::DrawOverlay(const Rect& area, Color color, Sprite shape, const Rect& hole, const SpriteFit& fit) {
    if (color.A <= 0) return;
    const Mat4 world(1);
    if (hole.IsEmpty()) return DrawRect(world, area, {color});

    Rect gap = hole;
    // The hole may stick out of the area, and the shape and the bands around it would then spill
    // over.
    PushClip(area);
    if (shape) {
        gap = QuadWithin(shape.Data(), hole);
        AddSprite(Projection(_worldToPixels, world), _atlas.Inverse(shape), shape.Data(), hole, TintOf({color}), fit);
    }
    // The four bands meet without overlapping, or a translucent colour would show twice. For an
    // area from 0 to 100 and a gap from 40 to 60 on both axes, two take the full width below 40
    // and above 60, and two fill the sides between.
    DrawRect(world, {area.Min, {area.Max.x, gap.Min.y}}, {color});
    DrawRect(world, {{area.Min.x, gap.Max.y}, area.Max}, {color});
    DrawRect(world, {{area.Min.x, gap.Min.y}, {gap.Min.x, gap.Max.y}}, {color});
    DrawRect(world, {{gap.Max.x, gap.Min.y}, {area.Max.x, gap.Max.y}}, {color});
    PopClip();
}

void Painter::PushClip(const Rect& rect) {
    // Meeting the current clip means that a nested one can only shrink it.
    _clips.push_back(Projection(_worldToPixels, Mat4(1)).Bounds(rect).Intersection(_clips.back()));
}

void Painter::PopClip() {
    // The viewport must stay, as drawing reads the last entry.
    if (_clips.size() == 1) throw std::logic_error("There is no clip rectangle to pop");
    _clips.pop_back();
}

bool Painter::IsVisible(const Mat4& toWorld, const Rect& rect) const {
    return Projection(_worldToPixels, toWorld).Reaches(rect, _clips.back());
}

float Painter::PixelScale(const Mat4& toWorld) const {
    const Vec2 scale = Projection(_worldToPixels, toWorld).Scale();
    return std::max(scale.x, scale.y);
}

void Painter::AddSprite(const Projection& projection, const TextureRegion& region, const SpriteData& sprite,
                        const Rect& rect, Pixel tint, const SpriteFit& fit) {
    const Rect drawn = PartOf(rect, fit.Part);
    // Draws the `source` fractions of the sprite's quad on `cell`, as far as that lies in the drawn part.
    const auto addCell = [&](const Rect& cell, const Rect& source) {
        const Rect kept = cell.Intersection(drawn);
        // An empty cell leaves here too, before the divisions by its size.
        if (kept.IsEmpty()) return;
        const Rect part = PartOf(source, {(kept.Min - cell.Min) / cell.Size(), (kept.Max - cell.Min) / cell.Size()});
        // Fractions run upwards but texture rows downwards: the lowest quarter, 0 to 0.25, is read
        // from 0.75 to 1.
        const Rect uv = PartOf(region.Uv, {{part.Min.x, 1 - part.Max.y}, {part.Max.x, 1 - part.Min.y}});
        AddQuad(projection, {region.Id, {glm::max(uv.Min, 0.f), glm::min(uv.Max, 1.f)}}, kept, tint);
    };
    if (!IsSliced(sprite, fit)) return addCell(QuadWithin(sprite, rect), {{0, 0}, {1, 1}});

    const Vec2 low(sprite.Border.x, sprite.Border.w);
    const Vec2 high(sprite.Border.z, sprite.Border.y);
    const float scale = BorderScale(sprite, rect, fit);
    // Cuts and sources mark the same lines, in the rectangle and in the sprite. A box 100 wide
    // with borders of 20, drawn 300 wide at scale 1, is cut at 0, 20, 280 and 300 and read at 0,
    // 0.2, 0.8 and 1.
    const Vec2 cuts[] = {rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    const Vec2 sources[] = {Vec2(0), low / sprite.Box.Size(), 1.f - high / sprite.Box.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            addCell({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y}});
        }
    }
}

void Painter::AddQuad(const Projection& projection, const TextureRegion& region, const Rect& rect, Pixel tint) {
    if (rect.IsEmpty()) return;
    const Rect& uv = region.Uv;
    // The corners go round from the top left, y up, where the texture's first row belongs.
    const Vertex corners[] = {{projection({rect.Min.x, rect.Max.y}), tint, uv.Min},
                              {projection(rect.Max), tint, {uv.Max.x, uv.Min.y}},
                              {projection({rect.Max.x, rect.Min.y}), tint, uv.Max},
                              {projection(rect.Min), tint, {uv.Min.x, uv.Max.y}}};
    _batcher.Add(region.Id, corners, _clips.back());
}

}  // namespace engine
