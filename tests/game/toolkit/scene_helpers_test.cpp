/*
 * Tests the fades of canvas groups, the circular layout and the singleton component on small
 * scenes built from JSON. FadeTest stops the game clock before each of its tests, so its fades can
 * finish only if they do not depend on that clock's scale. It also notes where the group rests,
 * which is where a slide in must end and a slide out must start.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/ui/canvas.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/circular_layout.hpp"
#include "game/toolkit/singleton.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using CanvasGroupExtension::WindowAnimationType;
using engine::Vec3;

class FadeTest : public testing::Test {
protected:
    FadeTest() { _game.Use<engine::Clock>().SetScale(0); }

    test::TestEngine _game;
    engine::CanvasGroup& _group = _game.Build<engine::CanvasGroup>(R"({"size": [400, 300], "position": [540, 900],
        "components": {"CanvasGroup": {"alpha": 0, "interactable": false, "blocksRaycasts": false}}})");
    engine::Object& _rect = _group.GetObject();
    const Vec3 _rest = _rect.Position();
};

TEST_F(FadeTest, AnInstantShowMovesNothingAndTakesTouchesOnlyFromTheNextUpdate) {
    CanvasGroupExtension::Show(_group,
                               {.Position = _rest, .Rect = &_rect, .AnimationType = WindowAnimationType::MoveUp});
    EXPECT_EQ(_group.Alpha(), 1);
    EXPECT_EQ(_rect.Position(), _rest);
    // Alpha is full at once, but touches wait for the next update even when the fade has no
    // duration.
    EXPECT_FALSE(_group.Interactable());
    _game.Step();
    EXPECT_TRUE(_group.Interactable() && _group.BlocksRaycasts());
}

TEST_F(FadeTest, SlidesInAndOutAlsoInAPause) {
    int calls = 0;
    const CanvasGroupExtension::Fade fade{.Duration = 0.25f,
                                          .Callback = [&] { ++calls; },
                                          .Position = _rest,
                                          .Rect = &_rect,
                                          .AnimationType = WindowAnimationType::MoveLeft};
    CanvasGroupExtension::Show(_group, fade);
    // The slide starts a full width of 400 left of zero, and at a height of 960 although the group
    // was built at 900, so both coordinates change on the way to the rest position.
    EXPECT_EQ(_rect.Position(), Vec3(-400, 960, 0));
    _game.Run(0.3f);
    EXPECT_EQ(_rect.Position(), _rest);

    CanvasGroupExtension::Hide(_group, fade);
    _game.Step();
    // A group on its way out stops taking touches while it can still be seen.
    EXPECT_TRUE(_group.Alpha() > 0 && !_group.BlocksRaycasts());
    _game.Run(0.3f);
    EXPECT_EQ(_group.Alpha(), 0);
    EXPECT_EQ(_rect.Position().x, -400);
    EXPECT_EQ(calls, 2);
}

TEST_F(FadeTest, ALaterFadeReplacesAnEarlierOneButABadOneChangesNothing) {
    // The Show below must cancel this Hide during its delay, or the callback fails the test. The
    // Hide with a negative delay must throw before it touches the running Show, which would
    // otherwise not reach its end.
    CanvasGroupExtension::Hide(_group, {.Delay = 0.1f, .Callback = [] { FAIL(); }});
    CanvasGroupExtension::Show(_group, {.Duration = 0.2f});
    EXPECT_THAT([&] { CanvasGroupExtension::Hide(_group, {.Delay = -1}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Value cannot be negative")));
    _game.Run(0.3f);
    EXPECT_TRUE(CanvasGroupExtension::IsActive(_group));
}

TEST(CircularLayout, SharesTheCircleAmongTheActiveObjects) {
    test::TestEngine game;
    game.Register<CircularLayout>();
    engine::Object& ring = game.Build(R"({
        "components": {"CircularLayout": {"center": "Hub", "radius": 10, "enableRotation": true, "children": ["A", "Off", "B"]}},
        "children": {"Hub": {"position": [1, 2]}, "A": {}, "Off": {"active": false}, "B": {}}})");
    ring.GetComponent<CircularLayout>().ArrangeChildren();
    // Only A and B are active, so they stand 180 degrees apart around the hub at (1, 2): A at 1 +
    // 10 = 11 and B at 1 - 10 = -9. Counting the inactive object would put them 120 degrees apart.
    EXPECT_LT(glm::distance(ring.Find("A")->Position(), Vec3(11, 2, 0)), 1e-4f);
    EXPECT_LT(glm::distance(ring.Find("B")->Position(), Vec3(-9, 2, 0)), 1e-4f);
    // Rotation turns an object's lower side towards the hub, which is to the left of A.
    EXPECT_LT(glm::distance(ring.Find("A")->Rotation() * Vec3(0, -1, 0), Vec3(-1, 0, 0)), 1e-4f);
}

TEST(Singleton, TheFirstStaysTheInstanceUntilItIsDestroyed) {
    struct Only : Singleton<Only> {};
    test::TestEngine game;
    int warnings = 0;
    game.Log().AddSink([&](engine::LogLevel level, auto) { warnings += level == engine::LogLevel::Warning; });
    Only& first = game.Build("{}").AddComponent<Only>();
    game.Build("{}").AddComponent<Only>().GetObject().DestroyImmediate();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Only::Instance(game).Get(), &first);
    first.GetObject().DestroyImmediate();
    EXPECT_FALSE(Only::IsInitialized(game));
    // The log sink refers to warnings, which is destroyed before game, so the game is stopped
    // while the counter still exists.
    game.Stop();
}

}  // namespace
}  // namespace game
