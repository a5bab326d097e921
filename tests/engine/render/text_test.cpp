/*
 * Sets text in a box with a TextLayout and checks which characters land on which line, how large
 * they become and where they sit, then draws the layout and checks vertices, pixels and the number
 * of glyphs rasterised. Set overwrites the one shared layout, and the sketch that Show adds reads
 * that layout and _scale at each drawing. Widths and heights come from SizeOf rather than from
 * fixed numbers, so most cases do not depend on the font's measurements.
 */
#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "engine/render/fonts.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sketch.hpp"

namespace engine {
namespace {

constexpr char32_t Ellipsis = U'\u2026';

class Typesetting : public testing::Test {
protected:
    // The characters that were set, with a slash between lines and a star for an icon.
    std::string Set(std::string_view text, const TextStyle& style = {}, const Rect& box = {{0, 0}, {1080, 1920}}) {
        _layout.Set(_fonts, text, style, box);
        std::string shown;
        for (const TextLayout::Item& item : _layout.Items()) {
            // A change of height marks a new line. The first item has none before it, and the
            // check for an empty string keeps [-1] within the items. Blanks are no items, so "oo
            // oo" reads "oooo", and an empty line adds no slash of its own.
            if (!shown.empty() && item.Position.y != (&item)[-1].Position.y) shown += '/';
            if (item.Code == Ellipsis) {
                shown += "\u2026";
            } else {
                shown += item.Icon ? '*' : char(item.Code);
            }
        }
        return shown;
    }
    Vec2 SizeOf(std::string_view text, const TextStyle& style = {}) {
        return TextLayout::Measure(_fonts, text, style, 0);
    }
    void Show() {
        test::Sketch::Add(
            _engine, [this](Painter& painter) { _layout.Draw(painter, glm::scale(Mat4(1), Vec3(_scale)), White); });
    }
    const DrawList& Draw() { return _engine.Use<Renderer>().Draw(); }

    test::TestEngine _engine;
    Fonts& _fonts = _engine.Use<Fonts>();
    TextLayout _layout;
    float _scale = 1;
};

TEST_F(Typesetting, ReadsTagsAndShowsWhatIsNoTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b</color>c</color>", "abc"},
        {"5<sprite=\"Mana\", index=0>!", "5*!"},
        {"1<2<color=#00FF00>3", "1<23"},
        {"<color=red><b>", "<color=red><b>"},
        {"<sprite=\"X\">", "<sprite=\"X\">"},
        {"a\r\nb", "a/b"},
        {"\xc3\xa9\xff\xc3", "\xe9??"},
        {"", ""},
    };
    // A closing tag without an opening one vanishes, but a tag that is incomplete or unknown stays
    // as text. Each byte that is not valid UTF-8 becomes a question mark: \xc3\xa9 is one
    // character, while \xff and the cut-off \xc3 are two marks.
    for (const auto& [text, shown] : cases) EXPECT_EQ(Set(text), shown);

    // Colours nest: after the inner tag closes, d returns to the outer colour. The a has no tint
    // at all, which differs from being tinted white.
    Set("a<color=#FF000000>b<color=#00FF00>c</color>d");
    std::vector<std::optional<Color>> tints;
    for (const TextLayout::Item& item : _layout.Items()) tints.push_back(item.Tint);
    EXPECT_THAT(tints, testing::ElementsAre(std::nullopt, Color{1, 0, 0, 0}, Color{0, 1, 0}, Color{1, 0, 0, 0}));
}

TEST_F(Typesetting, WrapsAtSpacesAndSplitsOnlyAWordThatCannotFit) {
    // The box is exactly as wide as "oo oo", so the blank at a line's end must not count. Four
    // letters without a blank fit and five do not, hence "oooooo" splits into four and two.
    const Rect box{{0, 0}, {SizeOf("oo oo").x, 500}};
    EXPECT_EQ(Set("oo oo oo oo", {.Wrap = true}, box), "oooo/oooo");
    EXPECT_EQ(Set("oo\noo   ooo", {.Wrap = true}, box), "oo/oo/ooo");
    EXPECT_EQ(Set("o oooooo", {.Wrap = true}, box), "o/oooo/oo");
    EXPECT_EQ(Set("oo oo oo oo", {}, box), "oooooooo");
    // Even with no room, each line takes one character, so the wrapping always gets on.
    EXPECT_EQ(Set("ab", {.Wrap = true}, {}), "a/b");
    EXPECT_FLOAT_EQ(SizeOf("a\n\nb").y, 3 * SizeOf("a").y);
}

TEST_F(Typesetting, AlignsEachLineWithinTheBox) {
    const Rect box{{100, 200}, {700, 600}};
    Set("long line\nx", {.Align = TextAlign::Left, .Vertical = VerticalAlign::Top}, box);
    EXPECT_EQ(_layout.Items().back().Position.x, 100);
    // The y axis points up: the top of the box is its Max.y, 600. In the right-aligned text below,
    // the blank after x must not push it away from the edge at 700.
    EXPECT_NEAR(_layout.Bounds().Max.y, 600, 0.01);
    Set("long line\nx ", {.Align = TextAlign::Right, .Vertical = VerticalAlign::Bottom}, box);
    EXPECT_NEAR(_layout.Items().back().Position.x + SizeOf("x").x, 700, 0.01);
    EXPECT_EQ(_layout.Bounds().Min.y, 200);
}

TEST_F(Typesetting, ShrinksJustEnoughAndMeasuresWithoutRasterising) {
    const Vec2 size = SizeOf("Earthquake");
    // The full size is 48. Three quarters of the width allow 36 and half of the height 24, while a
    // box of 5 by 5 stops at the minimum of 20.
    const std::pair<Vec2, float> cases[] = {
        {size, 48}, {size * Vec2(0.75f, 1), 36}, {size * Vec2(1, 0.5f), 24}, {{5, 5}, 20}};
    for (const auto& [room, fontSize] : cases) {
        Set("Earthquake", {.MinSize = 20}, {Vec2(0), room});
        EXPECT_NEAR(_layout.FontSize(), fontSize, 0.2);
    }
    EXPECT_EQ(Set("Earthquake", {.MinSize = 20, .Wrap = true}, {{0, 0}, {size.x * 0.75f, 500}}), "Earthquake");
    EXPECT_EQ(_fonts.RasterCount(), 0u);
    EXPECT_EQ(_engine.Host().TextureCount(), 0u);
}

TEST_F(Typesetting, CutsWhatStillDoesNotFitShortWithAnEllipsis) {
    const float line = SizeOf("o").y;
    const Vec2 word = SizeOf("Earth\u2026") + Vec2(4, 0);
    const TextStyle cut{.Ellipsis = true};
    // In 1.5 lines of height only one line fits, so it ends in the ellipsis; in 2.2 lines the
    // second, blank one takes it. With shrinking allowed, the text first goes down to 20, and 48 /
    // 20 = 2.4 is why that room is word.x / 2.4.
    const struct {
        const char* Text;
        TextStyle Style;
        Vec2 Room;
        const char* Shown;
    } cases[] = {
        {"Earthquake", cut, {word.x, 500}, "Earth\u2026"},
        {"Earthquake\nab", cut, {word.x, 500}, "Earth\u2026/ab"},
        {"oo oo oo oo", {.Wrap = true, .Ellipsis = true}, {SizeOf("oo oo\u2026").x + 4, line * 1.5f}, "oooo\u2026"},
        {"ab", cut, {word.x, line}, "ab"},
        {"ab\n\n", cut, {word.x, line}, "ab\u2026"},
        {"a\n\n", {.Ellipsis = true}, {word.x, line * 2.2f}, "a/\u2026"},
        // Shrinking comes first.
        {"Earthquake", {.MinSize = 20, .Ellipsis = true}, {SizeOf("Earthquake").x * 0.75f, line}, "Earthquake"},
        {"Earthquake", {.MinSize = 20, .Ellipsis = true}, {word.x / 2.4f, line}, "Earth\u2026"},
        // Not without being asked.
        {"Earthquake", {}, {word.x, 500}, "Earthquake"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text);
        const Rect box{{100, 100}, Vec2(100) + test.Room};
        EXPECT_EQ(Set(test.Text, test.Style, box), test.Shown);
        if (test.Style.Ellipsis) {
            EXPECT_GE(_layout.Bounds().Min.x, box.Min.x - 0.01f);
            EXPECT_LE(_layout.Bounds().Max.x, box.Max.x + 0.01f);
            EXPECT_LE(_layout.Bounds().Size().y, box.Size().y + 0.01f);
        }
    }
}

// What a reader of the screen sees: the blanks within a line, a break between lines, no markup, and the ellipsis.
TEST_F(Typesetting, TellsWhatItShowsLineByLine) {
    const float line = SizeOf("o").y;
    const struct {
        const char* Text;
        TextStyle Style;
        Vec2 Room;
        const char* Shown;
    } cases[] = {
        {"oo oo oo oo", {.Wrap = true}, {SizeOf("oo oo").x + 4, 500}, "oo oo\noo oo"},
        {"oo  oo oo", {.Wrap = true, .Ellipsis = true}, {SizeOf("oo  oo\u2026").x + 4, line * 1.5f}, "oo  oo\u2026"},
        {"Earth\u00e9quake", {.Ellipsis = true}, {SizeOf("Earth\u00e9\u2026").x + 4, 500}, "Earth\u00e9\u2026"},
        {"a<color=#FF0000>b</color>\n\n5<sprite=\"Mana\", index=0>!", {}, {1080, 500}, "ab\n\n5!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text);
        Set(test.Text, test.Style, {{100, 100}, Vec2(100) + test.Room});
        EXPECT_EQ(_layout.Shown(), test.Shown);
    }
}

TEST_F(Typesetting, DrawsTheSameShapeCentredAtEveryDensity) {
    Set("jHj", {.Size = 200});
    Show();
    std::vector<Rect> shapes;
    for (const float density : {1.f, 0.25f}) {
        _engine.Resize({int(1080 * density), int(1920 * density)});
        const Picture shot = _engine.Screenshot();
        Rect shape{Vec2(9999), Vec2(0)};
        for (Vec2 pixel(0); pixel.y < float(shot.Size.Height); ++pixel.y) {
            for (pixel.x = 0; pixel.x < float(shot.Size.Width); ++pixel.x) {
                if (shot.At(int(pixel.x), int(pixel.y)).R < 140) continue;
                // Dividing by the density turns pixels back into points, with + 1 for the pixel's
                // far edge. At 0.25 a pixel is 4 points wide, so the two shapes may differ by up
                // to 6 points.
                shape = {glm::min(shape.Min, pixel / density), glm::max(shape.Max, (pixel + 1.f) / density)};
            }
        }
        shapes.push_back(shape);
    }
    EXPECT_LT(glm::distance(shapes[0].Center(), Vec2(540, 960)), 30);
    EXPECT_LT(glm::distance(shapes[0].Min, shapes[1].Min), 6);
    EXPECT_LT(glm::distance(shapes[0].Max, shapes[1].Max), 6);
}

TEST_F(Typesetting, PutsAllOutlinesUnderAllFills) {
    Set("ab\ncd");
    Show();
    const std::vector<Vertex>& vertices = Draw().Vertices();
    // Four letters give an outline and a fill each: 8 quads of 4 vertices. With the 16 outline
    // vertices first, no letter's outline can cover its neighbour's fill.
    ASSERT_EQ(vertices.size(), 32u);
    for (size_t i = 0; i < vertices.size(); ++i) EXPECT_EQ(vertices[i].Tint, Pixel::From(i < 16 ? Ink : White));
}

TEST_F(Typesetting, RasterisesAgainOnlyWhenItsScaleComesToRest) {
    Set("12", {}, {{0, 0}, {200, 200}});
    Show();
    for (_scale = 0.1f; _scale < 3; _scale += 0.1f) Draw();
    // The two digits are rasterised once and then stretched while the scale keeps changing. When
    // it rests, each is made once more, which gives 4.
    EXPECT_EQ(_fonts.RasterCount(), 2u);
    for (int frame = 0; frame < 20; ++frame) Draw();
    EXPECT_EQ(_fonts.RasterCount(), 4u);
}

TEST_F(Typesetting, TheGlyphCacheMayOverflowWithinAPictureAndStaysBounded) {
    test::Sketch::Add(_engine, [this](Painter& painter) {
        // The limit is worked out again for each letter. The first picture stops once 50 glyphs
        // have been rasterised, and later pictures hold just the A, so the extra textures can go.
        for (char letter = 'A'; letter <= (_fonts.RasterCount() < 50 ? 'z' : 'A'); ++letter) {
            Set(std::string(1, letter), {.Size = 400});
            _layout.Draw(painter, Mat4(1), White);
        }
    });
    EXPECT_NO_THROW(_engine.Screenshot());
    EXPECT_GT(_engine.Host().TextureCount(), 1u);
    Draw();
    Draw();
    EXPECT_EQ(_engine.Host().TextureCount(), 1u);
}

}  // namespace
}  // namespace engine
