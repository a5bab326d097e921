/*
 * Drives a test engine with small scenes and hand-painted sketches, then checks mostly either the
 * pixels of a screenshot or the passes, commands and vertices of the draw list. Shoot has to come
 * before At, which reads the stored picture, while Draw and Reds ask for a new draw list at each
 * call. Many sketches refer to a test's local variables, so changing one changes the next picture.
 */
#include <gmock/gmock.h>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sketch.hpp"
#include "engine/scene/resources.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

using test::Sketch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
const Mat4 Unmoved(1);

// Allows a difference of 2 in each channel for rounding: 126 passes for 128, 125 does not. Alpha
// is not compared.
MATCHER_P3(Shows, red, green, blue, "") {
    *result_listener << int(arg.R) << ", " << int(arg.G) << ", " << int(arg.B);
    return std::max({std::abs(arg.R - red), std::abs(arg.G - green), std::abs(arg.B - blue)}) <= 2;
}

class Rendering : public testing::Test {
protected:
    // The last screenshot's pixel at a point of the screen.
    Pixel At(float x, float y) {
        // Tests speak in points of a screen 1080 wide. The window has 540 pixels, so x = 150 lands
        // in column 75, and the casts drop any fraction.
        const Vec2 pixel = _engine.Use<Screen>().ToPixels({x, y});
        return _shot.At(int(pixel.x), int(pixel.y));
    }
    void Shoot() { _shot = _engine.Screenshot(); }
    Sprite Named(std::string_view name) { return _engine.Use<Sprites>().Get(name); }
    const DrawList& Draw() { return _engine.Use<Renderer>().Draw(); }

    Camera& AddCamera() {
        return _engine.Build<Camera>(R"({"position": [0, 0, -10], "components": {"Camera": {"main": true}}})");
    }
    // The red of each quad in the window, in drawing order.
    std::vector<int> Reds() {
        // A quad is four vertices in a row, and the first stands for them all. A sprite tinted
        // #030000 shows up here as 3, which makes the drawing order readable.
        std::vector<int> reds;
        const std::vector<Vertex>& vertices = Draw().Vertices();
        for (size_t i = 0; i < vertices.size(); i += 4) reds.push_back(vertices[i].Tint.R);
        return reds;
    }

    test::TestEngine _engine{{.Size = {540, 960}}};
    Picture _shot;
};

TEST_F(Rendering, AnUnknownSpriteNamesItsFileAndField) {
    EXPECT_THAT([&] { _engine.Build(R"({"components": {"SpriteRenderer": {"sprite": "ui/none"}}})"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr(".json"), HasSubstr("SpriteRenderer"), HasSubstr("ui/none"))));
    EXPECT_THROW(Sprite().Size(), std::exception);
}

// Equal orders fall back to the hierarchy, as with D and E. The group takes part as a whole with
// its own 1, so B's 9 only places it after C and cannot carry it past A's 2. Far adds no quad,
// being out of the camera's view at x = 50.
TEST_F(Rendering, SortsByOrderThenHierarchyAndAGroupAsOne) {
    _engine.Use<Resources>().Override("Dot", R"({"components": {"SpriteRenderer": {"sprite": "white"}}})");
    AddCamera();
    Object& scene = _engine.Build(R"({"children": {
        "A": {"base": "Dot", "components": {"SpriteRenderer": {"color": "#010000", "sortingOrder": 2}}},
        "Group": {"components": {"SortingGroup": {"sortingOrder": 1}}, "children": {
            "B": {"base": "Dot", "components": {"SpriteRenderer": {"color": "#020000", "sortingOrder": 9}}},
            "C": {"base": "Dot", "components": {"SpriteRenderer": {"color": "#030000", "sortingOrder": -9}}}}},
        "D": {"base": "Dot", "components": {"SpriteRenderer": {"color": "#040000"}}},
        "E": {"base": "Dot", "components": {"SpriteRenderer": {"color": "#050000"}}},
        "Far": {"base": "Dot", "position": [50, 0]}}})");
    const int background = 0;
    EXPECT_THAT(Reds(), ElementsAre(background, 4, 5, 3, 2, 1));

    scene.Find("Group")->GetComponent<SortingGroup>().SetSortingOrder(3);
    scene.Find("E")->SetSiblingIndex(0);
    EXPECT_THAT(Reds(), ElementsAre(background, 5, 4, 1, 3, 2));

    scene.Find("C")->DestroyImmediate();
    scene.Find("A")->SetActive(false);
    scene.Find("D")->GetComponent<SpriteRenderer>().SetEnabled(false);
    EXPECT_THAT(Reds(), ElementsAre(background, 5, 2));
}

TEST_F(Rendering, AlternatingTexturesShareDrawCallsUnlessThatWouldChangeThePicture) {
    bool overlap = false;
    const Texture red(_engine.Host(), {1, 1}, std::array{Pixel::From(Red)});
    // The nineteen strips are 40 high and 100 apart, so none touches another. All the blue can
    // therefore be drawn first and all the red after it: 38 shapes in two commands, despite
    // nineteen different clips.
    Sketch::Add(_engine, [&](Painter& painter) {
        for (float y = 0; y < 1900; y += 100) {
            painter.PushClip({{0, y}, {500, y + 40}});
            painter.DrawRect(Unmoved, {{0, y}, {900, y + 40}}, {Blue});
            painter.DrawQuad(Unmoved, {red.Id()}, {{100, y}, {300, y + 40}}, {});
            painter.PopClip();
        }
        // From 200 to 300 this covers the first strip's red quad. Joining it to the blue
        // rectangles would put it underneath, so here the order matters more than the saving.
        if (overlap) painter.DrawRect(Unmoved, {{200, 0}, {400, 40}}, {Green});
    });
    EXPECT_EQ(Draw().Passes().back().Commands.size(), 2u);

    overlap = true;
    Shoot();
    EXPECT_THAT(At(150, 20), Shows(255, 0, 0));
    EXPECT_THAT(At(250, 20), Shows(0, 255, 0));
    EXPECT_THAT(At(490, 20), Shows(0, 0, 255));
    EXPECT_THAT(At(510, 20), Shows(0x1c, 0x14, 0x33));
}

TEST_F(Rendering, ClippingAndFillingCutASpriteWithoutSqueezingIt) {
    const Rect rect{{100, 100}, {700, 500}};
    // The left half of rect. Filling half of the sprite ends at 100 + 0.5 * 600 = 400, just where
    // this clip does. Two points inside that half must look as they do in the whole sprite, which
    // squeezing would change.
    const Rect kept{{100, 100}, {400, 500}};
    for (const char* name : {"ui/icons/coin", "ui/frames/panel"}) {
        enum { Whole, Clipped, Filled } way = Whole;
        Object& sketch = Sketch::Add(_engine, [&](Painter& painter) {
            painter.PushClip(way == Clipped ? kept : rect);
            painter.DrawSprite(Unmoved, Named(name), rect, {},
                               {.Sliced = true, .Part = {{0, 0}, {way == Filled ? 0.5f : 1, 1}}});
            painter.PopClip();
        });
        Shoot();
        const Pixel near = At(380, 330), far = At(220, 200);
        for (const auto cut : {Clipped, Filled}) {
            way = cut;
            Shoot();
            EXPECT_THAT(At(380, 330), Shows(near.R, near.G, near.B)) << name;
            EXPECT_THAT(At(220, 200), Shows(far.R, far.G, far.B)) << name;
            EXPECT_THAT(At(410, 300), Shows(0x1c, 0x14, 0x33)) << name;
        }
        // The sketch refers to way, which ends with this pass of the loop, and it would also paint
        // along with the next sprite.
        sketch.DestroyImmediate();
    }
}

TEST_F(Rendering, BlendsAddsAndCutsAHoleInTheShapeOfASprite) {
    Sketch::Add(_engine, [&](Painter& painter) {
        painter.DrawRect(Unmoved, {{0, 0}, {1080, 1920}}, {Red});
        painter.DrawRect(Unmoved, {{0, 0}, {100, 100}}, {Green.WithAlpha(0.5f)});
        painter.DrawRect(Unmoved, {{100, 0}, {200, 100}}, {Green.WithAlpha(0.5f), true});
        // At half size the hole's left edge, 301, falls inside a pixel, at 150.5. Half black over
        // red gives 127 there if it is covered once; a gap would show 255, and a double cover
        // about 64.
        painter.DrawOverlay({{0, 200}, {1080, 1920}}, {0, 0, 0, 0.5f}, Named("ui/frames/circle"),
                            {{301, 801}, {701, 1201}});
    });
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(127, 128, 0));
    EXPECT_THAT(At(150, 50), Shows(255, 128, 0));
    EXPECT_THAT(At(500, 1000), Shows(255, 0, 0));
    // Along the top of the hole's rectangle, past the circle: no gap, and nothing covered twice.
    for (float x = 250; x < 350; x += 2) EXPECT_THAT(At(x, 1180), Shows(127, 0, 0)) << x;
}

TEST_F(Rendering, ASpriteDrawnTinyKeepsItsColourWhereverItLies) {
    float shift = 0;
    Sketch::Add(_engine, [&](Painter& painter) {
        painter.DrawSprite(Unmoved, Named("ui/runes/air"), {Vec2(100 + shift), Vec2(124 + shift)}, {});
    });
    std::vector<int> light;
    for (; shift < 2; shift += 0.25f) {
        Shoot();
        int sum = 0;
        for (float y = 97; y < 130; y += 2) {
            // Steps of 2 points read each pixel once. Taking off 0x1c, the red where nothing is
            // painted, leaves the sprite's own light. The eight shifts move the sprite across one
            // pixel in eighths.
            for (float x = 97; x < 130; x += 2) sum += At(x, y).R - 0x1c;
        }
        light.push_back(sum);
    }
    EXPECT_LT(std::ranges::max(light), std::ranges::min(light) * 1.12);
}

TEST_F(Rendering, ACameraKeepsItsViewInSightAndConvertsBothWays) {
    Camera& camera = AddCamera();
    camera.SetTarget(std::make_shared<RenderTexture>(Vec2(1080, 960)));
    // A unit is 50 points here: 1080 / 50 = 21.6. The point checked below lies 1 right of the
    // camera and 2 above it, so 540 + 50 = 590 and 480 + 100 = 580, with the distance of 10 as its
    // depth.
    EXPECT_LT(glm::distance(camera.VisibleSize(), Vec2(21.6f, 19.2f)), 1e-3f);
    camera.GetObject().SetPosition({2, 1, -10});
    EXPECT_LT(glm::distance(camera.WorldToScreen({3, 3, 0}), Vec3(590, 580, 10)), 1e-3f);

    camera.GetObject().SetRotation(Euler({3, -3, 3}));
    const Vec3 shaken = camera.WorldToScreen({3, 3, 0});
    EXPECT_GT(glm::distance(Vec2(shaken), Vec2(590, 580)), 20);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(shaken), Vec3(3, 3, 0)), 1e-3f);
}

TEST_F(Rendering, ARenderTextureIsDrawnOnlyWhileShownAndGoesWithItsLastOwner) {
    Camera& camera = AddCamera();
    _engine.Build(R"({"position": [0, 5], "scale": 30,
                      "components": {"SpriteRenderer": {"sprite": "white", "color": "#00ff00"}}})");
    auto texture = std::make_shared<RenderTexture>(Vec2(540, 960));
    camera.SetTarget(texture);
    // Nothing shows the texture yet, so the camera's pass is left out. Render asks for it once,
    // and the next step uses up that request.
    EXPECT_EQ(Draw().Passes().size(), 1u);
    camera.Render();
    EXPECT_EQ(Draw().Passes().size(), 2u);
    _engine.Step();
    EXPECT_EQ(Draw().Passes().size(), 1u);

    Sketch::Add(_engine, [&](Painter& painter) {
        if (texture) painter.DrawPicture(Unmoved, *texture, {{0, 0}, {540, 960}}, {});
    });
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{1080, 1920}}) {
        _engine.Resize(size);
        Shoot();
        // The sprite's centre is 5 units above the middle of the texture: 480 + 5 * 50 = 730. The
        // second point mirrors it at 230, where an upside-down picture would be green.
        EXPECT_THAT(At(272, 728), Shows(0, 255, 0));
        EXPECT_THAT(At(272, 230), Shows(0, 0, 0));
        EXPECT_EQ(Draw().Passes().front().Commands.front().Clip.Width, size.Width / 2);
    }

    const size_t textures = _engine.Host().TextureCount();
    // The assignment gives up the test's share before the camera gives up its own. The sketch
    // merely refers to the test's pointer, so it keeps nothing alive.
    camera.SetTarget(texture = nullptr);
    EXPECT_EQ(_engine.Host().TextureCount(), textures - 1);
}

TEST_F(Rendering, AFailingDrawableSpoilsNoOther) {
    Sketch::Add(_engine, [](Painter& painter) {
        painter.DrawRect(Mat4(NAN), {{0, 0}, {9, 9}}, {});
        // The throw leaves this empty clip without its PopClip. The second sketch must not be cut
        // by it, and the rectangle with the NaN matrix must add no quad.
        painter.PushClip({});
        throw std::runtime_error("Out of paint");
    });
    Sketch::Add(_engine, [](Painter& painter) { painter.DrawRect(Unmoved, {{0, 0}, {9, 9}}, {Red}); });
    _engine.ExpectError("Out of paint");
    EXPECT_THAT(Reds(), ElementsAre(255));
}

TEST_F(Rendering, SpritesLoadWhenFirstDrawnAndSmallOnesShareAPage) {
    std::vector<std::string> names{"white", "ui/runes/air", "scenery/props/firefly"};
    Sketch::Add(_engine, [&](Painter& painter) {
        for (const std::string& name : names) {
            painter.DrawSprite(Unmoved, Named(name), {{0, 0}, {900, 900}}, {});
        }
    });
    EXPECT_EQ(Draw().Passes().back().Commands.size(), 1u);
    EXPECT_EQ(_engine.Host().TextureCount(), 1u);

    names.push_back("pictures/locations/first");
    // The second frame must find the large picture's texture in place instead of loading it again.
    for (int frame = 0; frame < 2; ++frame) Draw();
    EXPECT_EQ(_engine.Host().TextureCount(), 2u) << "a large one has its own, once";

    names = {"world/mage/body", "world/moth_witch/wing_lead"};
    EXPECT_EQ(Draw().Passes().back().Commands.size(), 1u);
    EXPECT_EQ(_engine.Host().TextureCount(), 3u) << "the world's sprites keep to themselves";
}

TEST(SpritesTest, ALostOrDamagedAtlasIsAnErrorThatNamesIt) {
    const test::TempFolder baked;
    ReplaceFile(baked / "sprites.json", R"({"sprites": {"dot": {"atlas": "ui.atlas", "pixels": [1, 1],
        "box": [0, 0, 1, 1], "quad": [0, 0, 1, 1], "offsets": [0, 4, 99, 0, 7]}}})");
    Sprites sprites(baked.Path());
    const auto failsWith = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    EXPECT_THAT([&] { sprites.Get("dot"); }, failsWith("ui.atlas is missing"));
    // The last offset in the catalogue is 7. Three bytes fall short of it, while the seven of
    // "rubbish" pass this check and fail only when a copy is read. One Sprites serves throughout,
    // so a failed Get must not spoil the next.
    ReplaceFile(baked / "ui.atlas", "rub");
    EXPECT_THAT([&] { sprites.Get("dot"); }, failsWith("ui.atlas is missing or cut short"));

    ReplaceFile(baked / "ui.atlas", "rubbish");
    for (int halvings = 0; halvings < SpriteData::CopyCount; ++halvings) {
        // The offsets climb to 99, past the end of the file, and drop back to 0. Each copy must
        // still fail with an error that names the sprite.
        EXPECT_THAT([&] { sprites.Read(sprites.Get("dot"), halvings); },
                    failsWith("ui.atlas: cannot read the sprite dot"));
    }
}

// The game reads a copy only when it draws it, and some only in a very small or very large window.
TEST_F(Rendering, EveryCopyOfEverySpriteCanBeRead) {
    const std::string file = _engine.Use<Resources>().BakedFolder() + "/sprites.json";
    const JsonDocument catalogue = JsonDocument::Parse(ReadFile(file), file);
    int count = 0;
    ForEachEntry(JsonReader(catalogue), "sprites", [&](const std::string& name, const JsonReader&) {
        for (int halvings = 0; halvings < SpriteData::CopyCount; ++halvings, ++count) {
            EXPECT_NO_THROW(_engine.Use<Sprites>().Read(Named(name), halvings)) << name;
        }
    });
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace engine
