#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Fonts;
class Painter;

// Title is for titles, buttons and numbers; Body is for sentences.
BOOST_DEFINE_ENUM_CLASS(Font, Title, Body)
BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

struct TextStyle {
    engine::Font Font = Font::Title;
    float Size = 48;
    // Above 0, a text that is too large for its box shrinks, but to no less than this.
    float MinSize = 0;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    // Whether lines break at the box's width.
    bool Wrap = false;
    // A factor on the usual distance between lines.
    float LineSpacing = 1;
    // The ink outline and its drop shadow.
    bool Outline = true;
    // Whether a text that does not fit even at the smallest size is cut short with an ellipsis: the lines
    // below the box are left out, and a line wider than the box loses its end.
    bool Ellipsis = false;

    // The share of a box's spare room that lies to the left of the text, and below it.
    Vec2 Bias() const { return {float(Align) / 2, 1 - float(Vertical) / 2}; }
    bool operator==(const TextStyle&) const = default;
};

// A text set in lines, ready to draw. The text is UTF-8 and may hold line breaks,
// <color=#RRGGBB[AA]>, </color> and <sprite="Name", index=0>; any other tag shows as it is written.
// Setting a text rasterises nothing and does not depend on the screen. Get the Fonts with Use<Fonts>().
class TextLayout {
public:
    // A glyph or an inline sprite, with its pen position on the baseline.
    struct Item {
        char32_t Code = 0;
        Sprite Icon;
        Vec2 Position{0};
        // Set by a color tag: it replaces the text's colour, but for the alpha, which it multiplies.
        std::optional<Color> Tint;
    };

    // The room that a text needs at the style's full size; it wraps at `width` if the style wraps.
    static Vec2 Measure(Fonts& fonts, std::string_view text, const TextStyle& style, float width);

    // Sets the text within a box, given in the space that it will be drawn in.
    void Set(Fonts& fonts, std::string_view text, const TextStyle& style, const Rect& box);
    void Draw(Painter& painter, const Mat4& toWorld, Color color);

    // What the lines take up, after any shrinking.
    const Rect& Bounds() const { return _bounds; }
    float FontSize() const { return _style.Size; }
    int LineCount() const { return _lineCount; }
    const std::vector<Item>& Items() const { return _items; }
    // The characters as they are drawn, after any ellipsis, a line break between lines; markup and icons
    // leave nothing.
    const std::string& Shown() const { return _shown; }

private:
    float RasterZoom(float zoom);

    Fonts* _fonts = nullptr;
    TextStyle _style;
    std::vector<Item> _items;
    std::string _shown;
    Rect _bounds;
    int _lineCount = 0;

    // Zooms are the text's size on its target over the size that it would have unscaled on the screen.
    float _rasterZoom = 0;
    float _lastZoom = 0;
    int _steadyDraws = 0;
};

}  // namespace engine
