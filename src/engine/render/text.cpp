/*
 * Turns marked-up UTF-8 text into positioned glyphs and icons, and draws them. Paragraph parses
 * the text once into pieces measured in ems, so trying another font size needs only new line
 * breaks. Set picks the size, breaks the lines at it, cuts them if the style asks for it, and only
 * then turns ems into positions in the box's space. Draw works from those stored items and from
 * the fonts given to Set, which must still exist.
 */
#include "engine/render/text.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/fonts.hpp"
#include "engine/render/painter.hpp"

namespace engine {
namespace {

// All in ems.
constexpr float LineHeight = 1.15f;
constexpr float ShadowDrop = 0.05f;
constexpr float IconHeight = 1.05f;
constexpr float IconMargin = 0.08f;

// Enough that a text still fits a box of its own measured size.
constexpr float FitTolerance = 1e-3f;

// Takes one character off the text; a broken sequence gives a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence; a single one marks a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    // The mask drops the length bits. E2 80 A6 starts as 2, grows to 0x80 and ends as 0x2026.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so the next call starts with it and no good
        // character is lost.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

void AppendCharacter(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // The cast keeps the low byte of the shifted 0xf00: 0xc0, 0xe0 or 0xf0 for 2, 3 or 4 bytes.
    text += char((0xf00 >> length) | (code >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) text += char(0x80 | ((code >> (6 * i)) & 0x3f));
}

// An inline sprite's visible part, from the pen and the middle of the capitals.
Rect IconQuad(Sprite icon) {
    const Vec2 size = icon.Data().Quad.Size();
    return {{IconMargin, -IconHeight / 2}, {IconMargin + IconHeight * size.x / size.y, IconHeight / 2}};
}

// A text's characters and icons, measured in ems and broken into lines.
class Paragraph {
public:
    struct Piece {
        TextLayout::Item Item;
        // From the start of the text, as if it were one line.
        float Start = 0, End = 0;
    };
    struct Line {
        size_t First = 0, Last = 0;
        float Width = 0;
    };

    // Keeps references to the style and the fonts, so both must outlive the paragraph. A tag that
    // is not understood leaves its '<' to be taken as a plain character. Line breaks become pieces
    // with no width, for Break to find; a tab becomes a space, and other codes below the space are
    // dropped.
    Paragraph(Fonts& fonts, std::string_view text, const TextStyle& style) : _fonts(fonts), _style(style) {
        while (!text.empty()) {
            if (TakeTag(text)) continue;
            const char32_t code = TakeCharacter(text);
            if (code == '\n') {
                Add({.Code = code}, 0);
            } else if (code >= ' ' || code == '\t') {
                AddCharacter(std::max(code, U' '));
            }
        }
    }

    // Breaks the lines for a font size and a width, and tells the room that they take.
    Vec2 Break(float size, float width) {
        const float limit = _style.Wrap ? width / size + FitTolerance : std::numeric_limits<float>::infinity();
        Lines.clear();
        SplitsWord = false;
        size_t first = 0, wordStart = 0;
        for (size_t i = 0; i < Pieces.size(); ++i) {
            const char32_t code = Pieces[i].Item.Code;
            if (code == '\n') {
                AddLine(std::exchange(first, i + 1), i);
            } else if (code == ' ') {
                wordStart = i + 1;
            } else {
                // A line breaks before the word that overflows, or inside it when the word began
                // the line. With pieces 1 em wide and a limit of 4, "aa bbb" overflows at the
                // second b and breaks at index 3. The loop checks the moved word again, as it may
                // not fit the new line either. A piece alone on its line stays there, however
                // wide.
                while (i > first && Pieces[i].End - Pieces[first].Start > limit) {
                    SplitsWord |= wordStart <= first;
                    const size_t next = wordStart > first ? wordStart : i;
                    AddLine(std::exchange(first, next), next);
                }
            }
        }
        // Without pieces there are no lines, and the maximum below needs at least one.
        if (Pieces.empty()) return Vec2(0);
        AddLine(first, Pieces.size());
        const float height = LineHeight * (1 + float(Lines.size() - 1) * _style.LineSpacing);
        return Vec2(std::ranges::max(Lines, {}, &Line::Width).Width, height) * size;
    }

    // The largest size that the style allows at which the text fits with its words whole.
    float FittingSize(Vec2 room) {
        const auto fits = [&](float size) {
            const Vec2 excess = Break(size, room.x) - room;
            return !SplitsWord && std::max(excess.x, excess.y) <= FitTolerance * size;
        };
        if (_style.MinSize <= 0 || _style.MinSize >= _style.Size || fits(_style.Size)) return _style.Size;
        // Eight halvings leave 1/256 of the range: between 16 and 48 that is 0.125. MinSize itself
        // is not tried, so the text may still be too large at the size returned.
        float small = _style.MinSize, large = _style.Size;
        for (int step = 0; step < 8; ++step) {
            const float middle = (small + large) / 2;
            (fits(middle) ? small : large) = middle;
        }
        return small;
    }

    // Cuts the lines as broken at this size to the room, and ends each cut line with an ellipsis. Tells the
    // room that they take then.
    Vec2 Cut(float size, Vec2 room) {
        constexpr char32_t Ellipsis = U'\u2026';
        const float width = room.x / size + FitTolerance;
        // This is Break's height formula solved for the number of lines. A room 120 high at size
        // 48 gives 2.17 with normal spacing, so two lines stay.
        const float lines = (room.y / size / LineHeight - 1) / _style.LineSpacing + 1 + FitTolerance;
        const auto fitting = size_t(std::max(lines, 1.f));
        const bool dropsLines = Lines.size() > fitting;
        if (dropsLines) Lines.resize(fitting);
        const float ellipsis = _fonts.Advance(_style.Font, Ellipsis);

        std::vector<Piece> pieces;
        std::vector<Line> cut;
        for (size_t n = 0; n < Lines.size(); ++n) {
            const Line& line = Lines[n];
            // When lines are dropped, the last one kept gets the ellipsis even if it fits, to show
            // that text is left out.
            const bool isCut = (dropsLines && n + 1 == Lines.size()) || line.Width > width;
            // An empty line may begin past the last piece.
            const float start = line.Last > line.First ? Pieces[line.First].Start : 0;
            size_t last = line.Last;
            // Pieces go from the end until the ellipsis fits, and spaces before it go as well. If
            // none is left, the ellipsis stands alone.
            while (isCut && last > line.First &&
                   (Pieces[last - 1].End - start + ellipsis > width || Pieces[last - 1].Item.Code == ' ')) {
                --last;
            }
            const size_t first = pieces.size();
            pieces.insert(pieces.end(), Pieces.begin() + std::ptrdiff_t(line.First),
                          Pieces.begin() + std::ptrdiff_t(last));
            if (isCut) {
                const float pen = last > line.First ? Pieces[last - 1].End : start;
                TextLayout::Item item{.Code = Ellipsis};
                if (last > line.First) item.Tint = Pieces[last - 1].Item.Tint;
                pieces.push_back({item, pen, pen + ellipsis});
            }
            cut.push_back({first, pieces.size(), pieces.size() > first ? pieces.back().End - pieces[first].Start : 0});
        }
        // The copies leave out the spaces and line breaks between lines, so Break must not run
        // after this.
        Pieces = std::move(pieces);
        Lines = std::move(cut);
        const float height = LineHeight * (1 + float(Lines.size() - 1) * _style.LineSpacing);
        return Vec2(std::ranges::max(Lines, {}, &Line::Width).Width, height) * size;
    }

    std::vector<Piece> Pieces;
    std::vector<Line> Lines;
    bool SplitsWord = false;

private:
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const size_t end = text.find('>');
        if (end == std::string_view::npos || !ApplyTag(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // True means that the tag is used up, even a closing color tag with nothing open; false makes
    // it show as written.
    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=", SpriteTag = "sprite=\"";
        if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
            return true;
        }
        if (tag.starts_with(ColorTag)) {
            const std::optional<Color> color = Color::Parse(tag.substr(ColorTag.size()));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        if (!tag.starts_with(SpriteTag)) return false;
        tag.remove_prefix(SpriteTag.size());
        const Sprite icon = _fonts.InlineSprite(tag.substr(0, tag.find('"')));
        if (icon) Add({.Icon = icon}, IconQuad(icon).Max.x + IconMargin);
        return bool(icon);
    }

    void AddCharacter(char32_t code) {
        const char32_t previous = Pieces.empty() ? 0 : Pieces.back().Item.Code;
        // Icons have code 0, so they take no kerning, like spaces and line breaks.
        if (previous > ' ' && code > ' ') _pen += _fonts.Kerning(_style.Font, previous, code);
        Add({.Code = code}, _fonts.Advance(_style.Font, code));
    }

    // The pen runs on through line breaks, so a place within a line is a piece's Start less that
    // of the line's first piece.
    void Add(TextLayout::Item item, float advance) {
        if (!_colors.empty()) item.Tint = _colors.back();
        Pieces.push_back({item, _pen, _pen + advance});
        _pen += advance;
    }

    // Spaces at the end stay out of the width, or they would shift centred and right-aligned
    // lines.
    void AddLine(size_t first, size_t last) {
        while (last > first && Pieces[last - 1].Item.Code == ' ') --last;
        Lines.push_back({first, last, last > first ? Pieces[last - 1].End - Pieces[first].Start : 0});
    }

    Fonts& _fonts;
    const TextStyle& _style;
    std::vector<Color> _colors;
    float _pen = 0;
};

}  // namespace

Vec2 TextLayout::Measure(Fonts& fonts, std::string_view text, const TextStyle& style, float width) {
    return Paragraph(fonts, text, style).Break(style.Size, width);
}

void TextLayout::Set(Fonts& fonts, std::string_view text, const TextStyle& style, const Rect& box) {
    Paragraph paragraph(fonts, text, style);
    const float size = paragraph.FittingSize(box.Size());
    // FittingSize leaves the lines of the last size it tried, which may not be the one it
    // returned.
    Vec2 extent = paragraph.Break(size, box.Size().x);
    const Vec2 excess = extent - box.Size();
    if (style.Ellipsis && !paragraph.Lines.empty() && std::max(excess.x, excess.y) > FitTolerance * size) {
        extent = paragraph.Cut(size, box.Size());
    }
    _fonts = &fonts;
    _style = style;
    _style.Size = size;
    _lineCount = int(paragraph.Lines.size());

    const Vec2 share = style.Bias();
    // The spare room may be negative: a text too large for its box sticks out by the same shares.
    _bounds.Min = box.Min + (box.Size() - extent) * share;
    _bounds.Max = _bounds.Min + extent;

    _items.clear();
    _shown.clear();
    // The middle of the capitals, not the baseline, goes to the middle of the line.
    float baseline = _bounds.Max.y - (LineHeight / 2 + fonts.CapMiddle(style.Font)) * size;
    for (const Paragraph::Line& line : paragraph.Lines) {
        const float left = _bounds.Min.x + (extent.x - line.Width * size) * share.x;
        if (&line != &paragraph.Lines.front()) _shown += '\n';
        for (size_t i = line.First; i < line.Last; ++i) {
            const Paragraph::Piece& piece = paragraph.Pieces[i];
            if (!piece.Item.Icon) AppendCharacter(_shown, piece.Item.Code);
            if (piece.Item.Code == ' ') continue;
            _items.emplace_back(piece.Item).Position = {
                left + (piece.Start - paragraph.Pieces[line.First].Start) * size, baseline};
        }
        baseline -= LineHeight * style.LineSpacing * size;
    }
}

void TextLayout::Draw(Painter& painter, const Mat4& toWorld, Color color) {
    const float size = _style.Size;
    const Vec2 overhang(size / 2);
    if (_items.empty() || color.A <= 0 ||
        !painter.IsVisible(toWorld, {_bounds.Min - overhang, _bounds.Max + overhang})) {
        return;
    }
    const float pixelSize = size * painter.Density() * RasterZoom(painter.PixelScale(toWorld) / painter.Density());
    const auto place = [size](Vec2 pen, const Rect& quad) {
        return Rect{pen + quad.Min * size, pen + quad.Max * size};
    };
    const auto tintOf = [color](const Item& item) { return item.Tint ? *item.Tint * White.WithAlpha(color.A) : color; };

    // All outlines go before the first fill, so that no glyph's outline covers its neighbour's
    // fill.
    for (const Item& item : _items) {
        if (item.Icon || !_style.Outline) continue;
        const Fonts::Picture& outline = _fonts->Rasterise(_style.Font, item.Code, pixelSize).Outline;
        // The outline lies under the fill too, and would darken a fading text if it did not go first.
        const float alpha = tintOf(item).A;
        painter.DrawQuad(toWorld, outline.Region, place(item.Position - Vec2(0, ShadowDrop * size), outline.Quad),
                         {Ink.WithAlpha(alpha * alpha)});
    }
    for (const Item& item : _items) {
        if (item.Icon) continue;
        const Fonts::Picture& fill = _fonts->Rasterise(_style.Font, item.Code, pixelSize).Fill;
        painter.DrawQuad(toWorld, fill.Region, place(item.Position, fill.Quad), {tintOf(item)});
    }
    for (const Item& item : _items) {
        if (!item.Icon) continue;
        const SpriteData& icon = item.Icon.Data();
        const Rect quad = place(item.Position + Vec2(0, _fonts->CapMiddle(_style.Font) * size), IconQuad(item.Icon));
        // IconQuad places only the trimmed quad, but the sprite is drawn by its full box. So the
        // box is scaled about the sprite's origin, which puts its quad exactly there.
        const Vec2 scale = quad.Size() / icon.Quad.Size();
        const Vec2 origin = quad.Min - icon.Quad.Min * scale;
        painter.DrawSprite(toWorld, item.Icon, {origin + icon.Box.Min * scale, origin + icon.Box.Max * scale},
                           {White.WithAlpha(color.A)});
    }
}

// A text that is growing or shrinking keeps its glyphs, and gets new ones once its scale has come to rest.
float TextLayout::RasterZoom(float zoom) {
    constexpr int DrawsToRest = 4;
    _steadyDraws = std::abs(zoom - _lastZoom) <= zoom * 1e-4f ? std::min(_steadyDraws + 1, DrawsToRest) : 0;
    _lastZoom = zoom;
    // A text that first appears small gets glyphs for a zoom of at least 1. First drawn at 0.2 and
    // left there, it changes to 0.2 on the fifth draw: the first only sets _lastZoom, and four
    // steady ones follow.
    if (_rasterZoom == 0) _rasterZoom = std::max(zoom, 1.f);
    if (_steadyDraws == DrawsToRest) _rasterZoom = zoom;
    return _rasterZoom;
}

}  // namespace engine
