#include "engine/ui/text.hpp"

#include "engine/render/fonts.hpp"

namespace engine {
namespace {

constexpr float NoLimit = 8192;

// Opens the axes without a size as far as any text could need, away from the edge that it is aligned to.
Rect OpenEmptyAxes(Rect box, const TextStyle& style) {
    const Vec2 alignment = style.Bias();
    for (int axis = 0; axis < 2; ++axis) {
        if (box.Size()[axis] > 0) continue;
        box.Min[axis] -= NoLimit * alignment[axis];
        box.Max[axis] += NoLimit * (1 - alignment[axis]);
    }
    return box;
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

void Text::SetOutline(bool outline) {
    if (std::exchange(_outline, outline) != outline) Invalidate();
}

void Text::Invalidate() {
    _setIn.reset();
    _measuredFor = {};
}

TextStyle Text::Style() const {
    return {_font, _size, std::min(_minSize, _size), _align, _vertical, _wrap, _lineSpacing, _outline, _ellipsis};
}

float Text::PreferredSize(int axis) {
    // It would like to be as wide as it is unwrapped, and as high as it is at the width that it has.
    const float width = axis == 1 && _wrap && GetObject().Size().x > 0 ? GetObject().Size().x : NoLimit;
    if (_measuredFor[axis] != width) {
        _preferredSize[axis] = std::ceil(TextLayout::Measure(Use<Fonts>(), _text, Style(), width)[axis]);
        _measuredFor[axis] = width;
    }
    return _preferredSize[axis];
}

const TextLayout& Text::Lines() {
    const Rect rect = GetObject().LocalRect();
    if (_setIn != rect) {
        _setIn = rect;
        _lines.Set(Use<Fonts>(), _text, Style(), OpenEmptyAxes(rect, Style()));
    }
    return _lines;
}

void Text::Draw(Painter& painter, Color color) {
    Lines();
    _lines.Draw(painter, GetObject().LocalToWorld(), color);
}

}  // namespace engine
