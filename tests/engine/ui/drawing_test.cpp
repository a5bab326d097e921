/*
 * Renders small scenes and judges them by the colors found at chosen points. A test builds its
 * objects from JSON, takes a picture through a helper that translates screen units to pixels, and
 * compares single points or the share of an area that has some color. Each picture is fixed when
 * it is taken, so a test that changes the scene takes another one and can compare the two. The
 * last part repeats one large scene in several window sizes.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/files.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace test {
namespace {

using namespace engine;
using testing::Not;

constexpr Pixel Sky{0x3a, 0x6e, 0xa5, 255};
constexpr Pixel Gold{0xff, 0xc5, 0x3d, 255};
constexpr Pixel Outline{0x1c, 0x14, 0x33, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

bool AreAlike(Pixel a, Pixel b) {
    // The differences of the three color channels are added up, so 4 + 4 + 3 = 11 still passes and
    // 4 + 4 + 4 does not. Alpha is not compared.
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) < 12;
}

MATCHER_P(Is, wanted, "") {
    return AreAlike(arg, wanted);
}

// A screenshot that is read in screen units.
class Shot {
public:
    // The picture is taken here, and the screen is copied along with it, so that later changes to
    // the game leave both as they were.
    explicit Shot(Simulation& game) : _picture(game.Screenshot()), _screen(game.Use<Screen>()) {}

    Pixel At(Vec2 position) const {
        const Vec2 pixel = _screen.ToPixels(position);
        return _picture.At(int(pixel.x), int(pixel.y));
    }

    // The share of an area at whose points the test holds.
    template <class Test>
    static float Share(const Rect& area, Test test) {
        constexpr int Steps = 100;
        int count = 0;
        // Walks a grid of 100 by 100 points, row by row, from the minimum corner up to but not
        // including the maximum edges. Point 250, for example, lies 50% across and 2% up.
        for (int i = 0; i < Steps * Steps; ++i)
            count += test(area.Min + area.Size() * Vec2(i % Steps, i / Steps) / float(Steps));
        return float(count) / (Steps * Steps);
    }

    float ShareOf(Pixel color, const Rect& area) const {
        return Share(area, [&](Vec2 point) { return AreAlike(At(point), color); });
    }

private:
    Picture _picture;
    Screen _screen;
};

using DrawingTest = UiTest;

TEST_F(DrawingTest, NestedCanvasHasItsOwnOrderButItsAncestorsAlpha) {
    Show(R"("Window": {"components": {"CanvasGroup": {"alpha": 0.5}}, "children": {
                "Raised": {"size": [99, 99], "components": {"Canvas": {"sortingOrder": 1}, "Image": {"color": "#ff0000"}}}}},
            "Page": {"anchor": "fill", "components": {"Image": {"color": "#0000ff"}}})");
    // Red at half alpha over blue. The order of 1 lifts Raised above Page, although Page comes
    // later in the hierarchy and fills the screen.
    EXPECT_THAT(Shot(Game).At(Middle), Is(Pixel{128, 0, 128}));
    The<Canvas>("Raised").SetSortingOrder(-1);
    EXPECT_THAT(Shot(Game).At(Middle), Is(Blue));
}

TEST_F(DrawingTest, AnOpaqueCanvasSparesTheWorldOnlyWhileItIsFullyShown) {
    Game.Build(R"({"components": {"Camera": {"main": true, "background": "#ff0000"}}})");
    // It breaks its promise, and so shows whether the world was drawn.
    Show(R"("Window": {"components": {"CanvasGroup": {}, "Canvas": {"opaque": true}}})");
    EXPECT_THAT(Shot(Game).At(Middle), Not(Is(Red)));
    // Both a barely faded canvas and a hidden one must let the world be drawn.
    for (const float alpha : {0.99f, 0.f}) {
        The<CanvasGroup>("Window").SetAlpha(alpha);
        EXPECT_THAT(Shot(Game).At(Middle), Is(Red)) << alpha;
    }
}

TEST_F(DrawingTest, FilledNineSliceKeepsItsRoundEndWhileAPlainSpriteIsCut) {
    Show(R"("Page": {"anchor": "fill", "components": {"Image": {"color": "#0000ff"}}},
            "Bar": {"size": [800, 100],
                    "components": {"Image": {"sprite": "ui/frames/rounded", "color": "#ff0000", "fillAmount": 0.5}}},
            "Disc": {"size": [400, 900], "position": [0, 500], "components": {"Image": {"sprite": "ui/frames/circle",
                     "color": "#ff0000", "preserveAspect": true, "fillAmount": 0.5, "fillFrom": "Top"}}})");
    const Shot shot(Game);
    // Half of the 800 wide bar is filled, so the fill ends at the middle. 8 units before that end
    // its center line is red, but near the upper edge, 46 of 50 units up, the rounding has already
    // cut the corner away.
    EXPECT_THAT(shot.At(Middle + Vec2(-8, 0)), Is(Red));
    EXPECT_THAT(shot.At(Middle + Vec2(-8, 46)), Is(Blue));
    EXPECT_THAT(shot.At(Middle + Vec2(8, 0)), Is(Blue));
    // Keeping the aspect makes the disc 400 by 400 around a height of 500, and the upper half of
    // it is filled. Just above the cut it is still almost 200 units wide to each side, which a
    // rounded end would not be.
    EXPECT_THAT(shot.At(Middle + Vec2(180, 505)), Is(Red));
    EXPECT_THAT(shot.At(Middle + Vec2(0, 495)), Is(Blue));
    // Lies within the 900 high rectangle but above the disc, whose top is at 700.
    EXPECT_THAT(shot.At(Middle + Vec2(0, 720)), Is(Blue));
}

TEST_F(DrawingTest, RawImageShowsItsCamerasPictureWithinAClipMask) {
    Show(R"("Mask": {"size": [200, 200], "components": {"ClipMask": {}},
                     "children": {"Picture": {"size": [400, 400], "components": {"RawImage": {}}}}})");
    const auto texture = std::make_shared<RenderTexture>(Vec2(400));
    Game.Build<Camera>(R"({"components": {"Camera": {"background": "#ff0000"}}})").SetTarget(texture);
    The<RawImage>("Picture").SetTexture(texture);
    const Shot shot(Game);
    // The mask reaches 100 units from the middle and the picture 200, so the second point is
    // inside the picture and only the mask can hide it.
    EXPECT_THAT(shot.At(Middle + Vec2(95, 95)), Is(Red));
    EXPECT_THAT(shot.At(Middle + Vec2(105, 95)), Not(Is(Red)));
}

// One scene with all that the game's screens are made of. To look at it, set RUNEWALK_SHOTS to a folder.
class ShowcaseTest : public testing::TestWithParam<PixelSize> {
protected:
    void SetUp() override {
        // The scene was already built by the member initialiser, so it has to adapt to the new
        // size here.
        Game.Resize(GetParam());
        for (const char* name : {"Fireball", "Water Bubbles", "Stone Shield", "Poison", "Mirror"}) {
            // The first literal stops inside the open quotes of the text, the name is put in
            // unescaped, and the last literal closes the quotes and all five braces. A name
            // therefore must not contain a quote or a backslash.
            Game.Build(std::string(R"({"size": [0, 200], "components": {"Image": {"sprite": "ui/frames/card"}},
                                       "children": {"Name": {"components": {"Text": {"text": ")") +
                           name + "\"}}}}}",
                       Scene.Find("Rows"));
        }
        Scene.Find("View")->GetComponent<ScrollView>().SetOffset(110);
        Game.Step();
    }

    Rect Area(const char* name) { return Scene.Find(name)->WorldRect(); }

    void Keep(const char* name) {
        // Without the variable nothing is written. The window size in the file name keeps the runs
        // of the different sizes from overwriting each other.
        if (const char* folder = std::getenv("RUNEWALK_SHOTS")) {
            Game.Screenshot(fmt::format("{}/{}_{}x{}.png", folder, name, GetParam().Width, GetParam().Height));
        }
    }

    TestEngine Game;
    // Must stay below Game, which its initialiser uses.
    Object& Scene = Game.Build(ReadFile("tests/engine/ui/showcase.json"));
};

TEST_P(ShowcaseTest, LooksRight) {
    Keep("showcase");
    const Shot plain(Game);
    EXPECT_GT(plain.ShareOf(Gold, Area("Title")), 0.1f);
    EXPECT_GT(plain.ShareOf(Outline, Area("Title")), 0.05f);

    const Rect buy = Area("Buy");
    const auto isCoin = [&](Vec2 point) { return plain.At(point).R > 220 && plain.At(point).B < 120; };
    EXPECT_GT(Shot::Share(buy, isCoin), 0.005f);
    EXPECT_THAT(plain.At(buy.Min + 2.f), Is(Sky)) << "The corner is round";
    EXPECT_THAT(plain.At({buy.Min.x + 50, buy.Max.y - 4}), Is(Outline)) << "and not stretched";

    const Rect list = Area("List");
    // The strips just below and just above the list must be pure sky at all sampled points, so no
    // scrolled row may spill out. The gap of 4 units leaves out the blended edge.
    EXPECT_EQ(plain.ShareOf(Sky, {list.Min - Vec2(0, 100), {list.Max.x, list.Min.y - 4}}), 1);
    EXPECT_EQ(plain.ShareOf(Sky, {{list.Min.x, list.Max.y + 4}, list.Max + Vec2(0, 60)}), 1);

    Game.Run(0.15f);
    const Shot later(Game);
    const Vec2 feet = Game.Use<Screen>().Size() / 2.f + Vec2(-260, 40);
    // Compares the same point in two pictures taken 0.15 seconds apart, which shows whether the
    // figure standing there is animated.
    const auto hasMoved = [&](Vec2 point) { return !AreAlike(plain.At(point), later.At(point)); };
    EXPECT_GT(Shot::Share({feet - Vec2(150, 0), feet + Vec2(150, 350)}, hasMoved), 0.05f);

    Scene.Find("Hole")->SetActive(true);
    Keep("hole");
    const Shot dimmed(Game);
    const Vec2 screen = Game.Use<Screen>().Size();
    EXPECT_THAT(dimmed.At(buy.Center() + Vec2(150, 0)), Is(plain.At(buy.Center() + Vec2(150, 0))));
    // Two opposite corners of the screen, and a point that is inside the rectangle of Hole but so
    // near its corner that the opening does not reach it.
    for (const Vec2 outside : {Vec2(4), screen - 4.f, Area("Hole").Min + 3.f}) {
        // The sky color, darkened to a little over a third of its brightness.
        EXPECT_THAT(dimmed.At(outside), Is(Pixel{22, 41, 61}));
    }

    Scene.Find("Buy")->GetComponent<Button>().SetInteractable(false);
    // The same point as before, still seen through the hole, so the button's state is the only
    // thing that has changed.
    const Pixel unavailable = Shot(Game).At(buy.Center() + Vec2(150, 0));
    EXPECT_LE(unavailable.G, unavailable.B);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShowcaseTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{768, 1024}, PixelSize{1080, 2400}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.Width, size.param.Height); });

}  // namespace
}  // namespace test
