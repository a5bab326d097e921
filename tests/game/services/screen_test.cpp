/*
 * Tests how the battle's picture, camera and texture fit the screen, how the camera shakes and how
 * the loading curtain fades, in a simulated game that the tests step, run and resize by hand. The
 * fixture counts the messages that the screen service publishes. ShowBattle hands the service an
 * image, and the tests then step the game before they look at the camera, the texture or the
 * count.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/messages.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/services/screen/shake_camera_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using engine::Vec2;

class ScreenTest : public testing::Test {
protected:
    ScreenTest() {
        _screen.Construct(_messenger);
        _messenger.Sub<ScreenDisplayMessage>(&_screen, [this](const auto&) { ++_announced; });
    }

    // The battle's picture above the pad, as the battle screen lays it out.
    engine::Object& ShowBattle() {
        auto& image = _game.Build<engine::RawImage>(
            R"({"anchor": "fill", "margins": [0, 0, 0, 820], "components": {"RawImage": {}}})", &_canvas);
        _screen.SetRawImage(image);
        return image.GetObject();
    }

    // Stays first among the fields: C++ initialises them in order of declaration, and _screen and
    // _canvas are made from it.
    test::GameEngine _game;
    Messenger _messenger;
    AdaptiveScreenService& _screen = _game.Make<AdaptiveScreenService>("App/Screen");
    engine::Camera& _camera = *_screen.GetObject().FindInChildren<engine::Camera>();
    engine::Object& _canvas = _game.Make("GUI/UiOverlayRoot");
    int _announced = 0;
};

TEST_F(ScreenTest, ABattlePositionIsWhereThePictureShowsItOnEveryShapeOfScreen) {
    const engine::Object& image = ShowBattle();
    for (const engine::PixelSize size : {engine::PixelSize{720, 1280}, {1536, 2048}, {1080, 2520}}) {
        _game.Resize(size);
        _game.Step(2);
        const engine::Rect picture = image.WorldRect();
        for (const engine::Vec3 place : {engine::Vec3(0, 8.2f, 0), {-3.8f, 4.2f, 0}, {4, 11, 1}}) {
            // A unit of the battle is 100 pixels, and the point (0, 8.2) falls on the picture's
            // centre, so (4, 11) lies (400, 280) from it. Vec2 drops the depth: the 1 in (4, 11,
            // 1) must change nothing.
            const Vec2 expected = picture.Center() + 100.f * (Vec2(place) - Vec2(0, 8.2f));
            EXPECT_LT(glm::distance(_screen.GetScreenObjectPos(place), expected), 0.01f) << size.Width;
            // The camera counts from the corner of its own picture, hence the added Min.
            EXPECT_LT(glm::distance(picture.Min + Vec2(_camera.WorldToScreen(place)), expected), 0.01f);
        }
    }
}

TEST_F(ScreenTest, TheTextureIsMadeAnewOnlyForANewSizeOrANewImage) {
    engine::Object& image = ShowBattle();
    image.SetSize({0, 0});
    _game.Step(2);
    EXPECT_EQ(_announced, 0);

    image.SetSize({1080, 1200});
    _game.Step(3);
    // Weak, because a shared pointer would itself keep the old texture alive and expired() could
    // never be true.
    const std::weak_ptr first = _screen.CurrentTexture();
    image.SetSize({1080, 1100.5f});
    _game.Step(3);
    // One message for each size, though each stood for three frames; the height of 1100.5 gives
    // 1100 whole pixels.
    EXPECT_EQ(_announced, 2);
    EXPECT_EQ(_camera.Target()->Size(), Vec2(1080, 1100));
    EXPECT_TRUE(first.expired());

    image.Destroy();
    _game.Step(2);
    ShowBattle().SetSize({1080, 1100.5f});
    _game.Step(2);
    EXPECT_EQ(_announced, 3);
}

TEST_F(ScreenTest, AShakeReplacesTheLastAndComesToRestEvenInAPause) {
    auto& shake = _screen.GetObject().GetComponent<ShakeCameraService>();
    _game.Use<engine::Clock>().SetScale(0);
    shake.ShakeCamera(ShakeCameraType::Heavy);
    _game.Step(4);
    EXPECT_NE(_camera.GetObject().LocalRotation(), engine::NoRotation);

    shake.ShakeCamera(ShakeCameraType::Medium);
    // Two active tweens would mean that the Heavy shake still ran beside the Medium one.
    EXPECT_EQ(_game.Use<engine::Tweens>().ActiveCount(), 1u);
    _game.Run(0.3f);
    EXPECT_EQ(_camera.GetObject().LocalRotation(), engine::NoRotation);
}

TEST(LoadingCurtain, FadesAwayUnlessItIsShownAgainMeanwhile) {
    test::GameEngine game;
    auto& curtain = game.Make<LoadingCurtain>("App/LoadingCurtain");
    const auto& group = curtain.GetObject().GetComponent<engine::CanvasGroup>();
    curtain.Hide();
    game.Run(0.175f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.06f);
    curtain.Show();
    // Long past the end of the first fade: had Show left it running, the curtain would be inactive
    // by now.
    game.Run(1);
    EXPECT_TRUE(curtain.IsActive() && group.Alpha() == 1 && group.BlocksRaycasts());

    curtain.Hide();
    game.Run(0.4f);
    EXPECT_FALSE(curtain.IsActive());

    curtain.ShowFailure("The game could not start", "prefs.json: not JSON");
    const auto& reason = curtain.GetObject().Find("Reason")->GetComponent<engine::Text>();
    EXPECT_TRUE(reason.IsActive() && group.Alpha() == 1);
    EXPECT_EQ(reason.GetText(), "prefs.json: not JSON");
    EXPECT_EQ(curtain.GetObject().Find("Heading")->GetComponent<engine::Text>().GetText(), "The game could not start");
}

}  // namespace
}  // namespace game
