#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Atlas;

// The colour of outlines, and of the window beyond the screen.
inline constexpr Color Ink{0x1c / 255.f, 0x14 / 255.f, 0x33 / 255.f};

struct Paint {
    Color Tint;
    // Adds its light to what lies below instead of covering it.
    bool Additive = false;
};

// The part of a rectangle between two fractions of its size.
inline Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {glm::mix(rect.Min, rect.Max, fractions.Min), glm::mix(rect.Min, rect.Max, fractions.Max)};
}

// How a sprite fills a rectangle. By default its native rectangle is stretched over it.
struct SpriteFit {
    // Keeps the borders of a nine-slice at BorderScale times their size; they shrink where they do not fit.
    bool Sliced = false;
    float BorderScale = 1;
    // What is drawn of the rectangle, as fractions from its bottom left: a bar's filled part.
    Rect Part{{0, 0}, {1, 1}};
};

// Draws one target's picture. Rectangles are given in a local space, with a matrix from there to the
// world; for drawables on the screen the world is the screen. What cannot be seen costs little.
class Painter {
public:
    Painter(Host& host, Atlas& atlas) : _host(host), _atlas(atlas) {}

    // At its native size, with its origin at the local origin. Here and below, no sprite draws nothing.
    void DrawSprite(const Mat4& toWorld, Sprite sprite, Paint paint);
    void DrawSprite(const Mat4& toWorld, Sprite sprite, const Rect& rect, Paint paint, const SpriteFit& fit = {});
    void DrawRect(const Mat4& toWorld, const Rect& rect, Paint paint);
    void DrawPicture(const Mat4& toWorld, RenderTexture& picture, const Rect& rect, Paint paint);
    void DrawQuad(const Mat4& toWorld, const TextureRegion& region, const Rect& rect, Paint paint);
    // The vertices' positions are in the local space.
    void DrawTriangles(const Mat4& toWorld, TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // Covers `area` but for a hole in the shape of the sprite's alpha, fitted to `hole`. Both
    // rectangles are in the world. With no sprite the hole is the whole rectangle.
    void DrawOverlay(const Rect& area, Color color, Sprite shape, const Rect& hole, const SpriteFit& fit = {});

    // Until the matching pop, nothing is drawn outside this rectangle of the world.
    void PushClip(const Rect& rect);
    void PopClip();
    void PopAllClips() { _clips.resize(1); }
    // False when nothing of the rectangle would show.
    bool IsVisible(const Mat4& toWorld, const Rect& rect) const;

    // The target's pixels to a design unit, and to a unit of a local space along its longer axis.
    float Density() const { return _density; }
    float PixelScale(const Mat4& toWorld) const;

    // For the Renderer: a picture is begun, drawn through one or more views, and submitted.
    void Begin(PixelRect viewport, float density);
    void SetView(const Mat4& worldToPixels);
    void Submit(DrawList& list) const { _batcher.Submit(list); }
    const std::vector<RenderTexture*>& ShownPictures() const { return _shownPictures; }

private:
    class Projection;

    void AddSprite(const Projection& projection, const TextureRegion& region, const SpriteData& sprite,
                   const Rect& rect, Pixel tint, const SpriteFit& fit);
    void AddQuad(const Projection& projection, const TextureRegion& region, const Rect& rect, Pixel tint);

    Host& _host;
    Atlas& _atlas;
    Batcher _batcher;
    Mat4 _worldToPixels{1};
    float _density = 1;
    // In pixels; the first is the viewport.
    std::vector<Rect> _clips;
    std::vector<RenderTexture*> _shownPictures;
};

}  // namespace engine
