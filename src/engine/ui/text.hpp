#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/text.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// A text set in the rectangle, with the markup that TextLayout knows. It shrinks to fit; along an
// axis on which the rectangle has no size it takes the room it needs.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    Font GetFont() const { return _font; }
    void SetText(std::string_view text);
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    void SetOutline(bool outline);

    float PreferredSize(int axis) override;
    // The text as it is set in the rectangle now.
    const TextLayout& Lines();
    void Draw(Painter& painter, Color color) override;

private:
    TextStyle Style() const;
    void Invalidate();

    std::string _text;
    Font _font = Font::Title;
    float _size = 48;
    // 0 switches shrinking off.
    float _minSize = 20;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _vertical = VerticalAlign::Middle;
    bool _wrap = false;
    float _lineSpacing = 1;
    bool _outline = true;
    bool _ellipsis = false;

    TextLayout _lines;
    // The rectangle that the lines were set in, and the width that each preferred size was measured for.
    std::optional<Rect> _setIn;
    std::array<std::optional<float>, 2> _measuredFor;
    Vec2 _preferredSize{0};

    ENGINE_FIELDS(Text, Graphic, _text, _font, _size, _minSize, _align, _vertical, _wrap, _lineSpacing, _outline,
                  _ellipsis);
};

}  // namespace engine
