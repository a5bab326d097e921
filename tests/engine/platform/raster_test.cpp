/*
 * Checks that draw lists join what can be drawn together, and that the headless host renders them
 * to the right pixels. Quads are added to passes, the host is given the list, and a screenshot is
 * read back. The host keeps the last list it was given and draws it again for a later screenshot,
 * with textures and window as they are by then.
 */
#include <gmock/gmock.h>

#include "engine/platform/headless/headless_host.hpp"

namespace engine {
namespace {

constexpr PixelRect Window{0, 0, 8, 8};
constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Opaque{255, 255, 255, 255};

// Adds up the differences of the three colours and allows 3 in total for rounding; alpha is not
// compared.
MATCHER_P(IsNear, expected, "") {
    return std::abs(arg.R - expected.R) + std::abs(arg.G - expected.G) + std::abs(arg.B - expected.B) <= 3;
}

void AddBox(DrawList& list, TextureId texture, Vec2 min, Vec2 max, Pixel tint, PixelRect clip = Window) {
    const Vertex corners[] = {
        {min, tint, {0, 0}}, {{max.x, min.y}, tint, {1, 0}}, {max, tint, {1, 1}}, {{min.x, max.y}, tint, {0, 1}}};
    list.AddQuad(texture, clip, corners);
}

TEST(DrawList, JoinsTrianglesUntilTheTextureOrTheClipChanges) {
    DrawList list;
    list.BeginPass(TextureId::None, Blue);
    // The quad with a clip of width 0 is dropped, so it doesn't part its neighbours: three quads
    // of 6 indices join into 18. The narrower clip then starts a command at 18, and the other
    // texture one at 24.
    for (const auto& [texture, width] : {std::pair{1, 8}, {1, 8}, {2, 0}, {1, 8}, {1, 4}, {2, 4}}) {
        AddBox(list, TextureId(texture), {0, 0}, {1, 1}, Red, {0, 0, width, 8});
    }
    EXPECT_THAT(list.Passes()[0].Commands, testing::ElementsAre(testing::Field(&DrawCommand::IndexCount, 18),
                                                                testing::Field(&DrawCommand::FirstIndex, 18),
                                                                testing::Field(&DrawCommand::FirstIndex, 24)));
}

TEST(HeadlessHost, BlendsClipsAndReplaysTexturesAndTargetsUpright) {
    HeadlessHost host({8, 8});
    const TextureId texture = host.CreateTexture({2, 2});
    const TextureId target = host.CreateTarget({2, 2});
    host.UpdateTexture(texture, {0, 0, 2, 2}, std::vector<Pixel>(4));
    // Just the first texel becomes red; the other three stay clear and let the blue show through.
    host.UpdateTexture(texture, {0, 0, 1, 1}, {Red});
    // The texture is 2 wide, so x = 2 is already outside.
    EXPECT_THROW(host.UpdateTexture(texture, {2, 0, 1, 1}, {Red}), std::out_of_range);

    DrawList list;
    // The target has to be drawn before the pass that shows it.
    list.BeginPass(target, {});
    AddBox(list, texture, {0, 0}, {2, 2}, Opaque);
    list.BeginPass(TextureId::None, Blue);
    AddBox(list, target, {0, 0}, {2, 2}, Opaque);
    // The box covers rows 4 to 7, but the clip begins at row 6: row 5 stays blue, and row 7 is an
    // even mix of red and blue.
    AddBox(list, TextureId::None, {0, 4}, {4, 8}, Pixel::From({1, 0, 0, 0.5f}), {0, 6, 8, 2});
    // With the second argument at 1 the red is added and the blue stays whole: 128, 0, 255 instead
    // of 128, 0, 127.
    AddBox(list, TextureId::None, {4, 4}, {8, 8}, Pixel::From({1, 0, 0, 0.5f}, 1));
    host.Present(list);

    const Picture picture = host.Screenshot();
    // Red above and blue below shows that a picture drawn by way of a target is not turned upside
    // down.
    EXPECT_THAT(picture.At(0, 0), IsNear(Red));
    EXPECT_THAT(picture.At(0, 1), IsNear(Blue));
    EXPECT_THAT(picture.At(1, 5), IsNear(Blue));
    EXPECT_THAT(picture.At(1, 7), IsNear(Pixel{128, 0, 127}));
    EXPECT_THAT(picture.At(5, 5), IsNear(Pixel{128, 0, 255}));

    // No new list is presented from here on. The changed texel and the new size must both show in
    // the next screenshot.
    host.UpdateTexture(texture, {0, 1, 1, 1}, {Red});
    host.Resize({16, 12});
    const Picture later = host.Screenshot();
    EXPECT_THAT(later.At(0, 0), IsNear(Red));
    EXPECT_THAT(later.At(0, 1), IsNear(Red));
    // This corner lies outside the old 8x8 window, so the clearing covers the new size.
    EXPECT_THAT(later.At(15, 11), IsNear(Blue));
    EXPECT_EQ(host.TextureCount(), 2);
}

}  // namespace
}  // namespace engine
