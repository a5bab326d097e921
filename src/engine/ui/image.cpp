/*
 * Works out which part of a rectangle an image fills and hands it to the painter as a sprite, a
 * plain colour or a cover with a hole. SpriteRect and Fit are shared by Draw and DrawAround, so a
 * hole has the place and slicing of the full image; the fill amount only affects Draw.
 */
#include "engine/ui/image.hpp"

#include "engine/render/painter.hpp"

namespace engine {
namespace {

int AxisOf(FillFrom from) {
    return from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
}

// As fractions from the bottom left.
Rect FilledPart(FillFrom from, float amount) {
    Rect part{Vec2(0), Vec2(1)};
    const int axis = AxisOf(from);
    if (from == FillFrom::Left || from == FillFrom::Bottom) {
        part.Max[axis] = amount;
    } else {
        // An amount of 0.25 from the right keeps the fractions from 0.75 to 1.
        part.Min[axis] = 1 - amount;
    }
    return part;
}

// A fill too short for its two ends grows thinner as well, and so stays inside a round track.
Rect Tapered(Rect fill, int axis, float endsLength) {
    const int across = 1 - axis;
    const Vec2 size = fill.Size();
    // With ends of 40 in a track 40 thick, a fill 10 long is inset by 40 * (1 - 0.25) / 2 = 15 on
    // both sides, which leaves it 10 thick.
    const float inset = size[across] * (1 - Clamp01(size[axis] / std::min(endsLength, size[across]))) / 2;
    fill.Min[across] += inset;
    fill.Max[across] -= inset;
    return fill;
}

}  // namespace

void Image::OnCreate() {
    if (_nativeSize) SetNativeSize();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    Object& object = GetObject();
    // Merges stretched anchors at the point that belongs to the pivot. Once they coincide, the
    // size delta is the size itself.
    const Vec2 anchor = glm::mix(object.AnchorMin(), object.AnchorMax(), object.Pivot());
    object.SetAnchors(anchor, anchor);
    object.SetSizeDelta(_sprite.Size());
}

Rect Image::SpriteRect() const {
    const Rect rect = GetObject().LocalRect();
    if (!_preserveAspect || !ShownSprite()) return rect;
    const Vec2 native = ShownSprite().Size();
    const Vec2 ratio = rect.Size() / native;
    // The smaller ratio makes the whole sprite fit: 100 by 50 in a square of 200 has ratios 2 and
    // 4, and becomes 200 by 100.
    const Vec2 half = native * std::min(ratio.x, ratio.y) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

SpriteFit Image::Fit() const {
    return {.Sliced = ShownSprite() && ShownSprite().IsSliced() && !_preserveAspect, .BorderScale = _borderScale};
}

void Image::Draw(Painter& painter, Color color) {
    const Sprite sprite = ShownSprite();
    const Paint paint{color, _additive};
    const Rect part = FilledPart(_fillFrom, _fillAmount);
    Rect rect = SpriteRect();
    SpriteFit fit = Fit();
    // A plain sprite keeps its rectangle and passes the part on to the painter; a nine-slice or
    // plain colour gets a shorter rectangle instead.
    if (sprite && !fit.Sliced) {
        fit.Part = part;
    } else {
        rect = PartOf(rect, part);
    }
    if (fit.Sliced && _fillAmount < 1) {
        const int axis = AxisOf(_fillFrom);
        const Vec4 border = sprite.Data().Border * _borderScale;
        rect = Tapered(rect, axis, border[axis] + border[axis + 2]);
    }
    // The part needs its own test, because a plain sprite's rectangle is still full at a fill of
    // 0.
    if (rect.IsEmpty() || part.IsEmpty()) return;
    if (sprite) {
        painter.DrawSprite(GetObject().LocalToWorld(), sprite, rect, paint, fit);
    } else {
        painter.DrawRect(GetObject().LocalToWorld(), rect, paint);
    }
}

void Image::DrawAround(Painter& painter, const Rect& area, Color color) const {
    painter.DrawOverlay(area, color, ShownSprite(), GetObject().WorldBounds(SpriteRect()), Fit());
}

void RawImage::Draw(Painter& painter, Color color) {
    if (_texture) painter.DrawPicture(GetObject().LocalToWorld(), *_texture, GetObject().LocalRect(), {color});
}

}  // namespace engine
