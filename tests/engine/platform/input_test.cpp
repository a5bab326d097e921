/*
 * Checks how window pixels become screen units, and how raw input events are spread over frames.
 * Events go in through BeginFrame; touches, pointer, text and keys are then read for that frame.
 * What would be lost if it shared a frame, such as two phases of one finger, is held back for
 * later frames, so the tests run further empty frames to see it arrive.
 */
#include "engine/platform/input.hpp"

#include <gmock/gmock.h>

#include "engine/platform/screen.hpp"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

TEST(Screen, GrowsWithTheWindowsShapeAndThenGainsBars) {
    // Units are at least 1080 by 1920 and grow with the window's shape up to 1440 wide or 2520
    // high; beyond that come bars. For 1920x1080 the scale is 1080 / 1920 = 0.5625, so 1440 units
    // take 810 pixels, with a bar of (1920 - 810) / 2 = 555 on the left.
    const struct {
        PixelSize Window;
        Vec2 Size;
        PixelRect Viewport;
    } cases[] = {
        {{540, 960}, {1080, 1920}, {0, 0, 540, 960}},     {{768, 1024}, {1440, 1920}, {0, 0, 768, 1024}},
        {{1080, 2400}, {1080, 2400}, {0, 0, 1080, 2400}}, {{1920, 1080}, {1440, 1920}, {555, 0, 810, 1080}},
        {{540, 1500}, {1080, 2520}, {0, 120, 540, 1260}},
    };
    for (const auto& [window, size, viewport] : cases) {
        SCOPED_TRACE(testing::Message() << window.Width << "x" << window.Height);
        const Screen screen(window);
        EXPECT_EQ(screen.Size(), size);
        EXPECT_EQ(screen.Viewport(), viewport);
        // Pixels count downwards and units upwards, so the viewport's bottom left pixel corner is
        // the origin in units.
        EXPECT_EQ(screen.ToUnits(Vec2(viewport.X, viewport.Y + viewport.Height)), Vec2(0));
        EXPECT_LT(glm::distance(screen.ToPixels(size), Vec2(viewport.X + viewport.Width, viewport.Y)), 0.01f);
    }
    // A window without any area must still give a density above 0.
    EXPECT_GT(Screen({0, 0}).Density(), 0);
}

class InputTest : public testing::Test {
protected:
    static InputEvent At(FingerId finger, TouchPhase phase, float x) { return TouchEvent{finger, phase, {x, 0}}; }

    // Runs frames until no finger is left, and describes what `look` saw in them as "finger phase x".
    template <class Look>
    std::vector<std::string> Watch(std::vector<InputEvent> events, Look look) {
        std::vector<std::string> seen;
        // All the events go in at once. The empty frames after that let the held-back ones play
        // out until no touch is left.
        for (_input.BeginFrame(events); !_input.Touches().empty(); _input.BeginFrame({})) {
            look([&](const Touch& touch) {
                if (touch.Phase == Stationary) return;
                // Writes down the pointer's x rather than the touch's own, which proves that the
                // pointer was on that finger at the time.
                seen.push_back(std::to_string(touch.Finger) + " " + EnumName(touch.Phase) + " " +
                               std::to_string(int(_input.PointerPosition().x)));
            });
        }
        return seen;
    }

    // At this size a pixel is one unit, so x values pass through unchanged. The input takes the
    // screen, which must therefore be declared first.
    Screen _screen{{1080, 1920}};
    Input _input{_screen};
};

TEST_F(InputTest, TapsWithinOneFrameAreEachSeenToBeginAndEnd) {
    // The move to 20 has no frame of its own: it is folded into the end at 30. The same finger id
    // may come back at once as a new touch.
    const auto seen = Watch({At(1, Began, 10), At(1, Moved, 20), At(1, Ended, 30), At(2, Began, 40), At(2, Ended, 40),
                             At(2, Began, 50), At(2, Canceled, 50)},
                            [&](auto see) { see(_input.FirstTouch().value()); });
    EXPECT_THAT(seen,
                ElementsAre("1 Began 10", "1 Ended 30", "2 Began 40", "2 Ended 40", "2 Began 50", "2 Canceled 50"));
}

TEST_F(InputTest, OverlappingThumbsAreDispatchedInOrderWithThePointerOnEach) {
    const auto seen = Watch({At(7, Began, 100), At(3, Began, 900), At(7, Ended, 100), At(3, Ended, 900)},
                            [&](auto see) { _input.DispatchTouches(see); });
    EXPECT_THAT(seen, ElementsAre("7 Began 100", "3 Began 900", "7 Ended 100", "3 Ended 900"));
}

TEST_F(InputTest, ASecondFingerNeitherTakesThePointerNorBecomesFirstHalfway) {
    _input.BeginFrame({At(1, Began, 100), At(2, Began, 900)});
    _input.BeginFrame({At(2, Moved, 800)});
    // Finger 1 had no event in this frame, so it rests. Its y is 1920 because pixel row 0 is the
    // top.
    EXPECT_EQ(_input.FirstTouch()->Phase, Stationary);
    EXPECT_EQ(_input.PointerPosition(), Vec2(100, 1920));

    _input.BeginFrame({At(1, Ended, 100)});
    // Finger 2 was already down when finger 1 left, so it doesn't take over as first touch, not
    // even in the frame where it ends.
    _input.BeginFrame({At(2, Ended, 700)});
    EXPECT_FALSE(_input.FirstTouch());
}

TEST_F(InputTest, AHoveringMouseMovesOnlyThePointer) {
    // Without a Began these are hovering, and no touch comes of them.
    _input.BeginFrame({At(MouseFinger, Moved, 300), At(MouseFinger, Ended, 310)});
    EXPECT_TRUE(_input.Touches().empty());
    EXPECT_EQ(_input.PointerPosition().x, 310);
}

TEST_F(InputTest, KeysAndTextLastOneFrameAndKeepTheirOrder) {
    _input.BeginFrame({TextEvent{"4"}, TextEvent{"2"}, KeyEvent{Key::Backspace}, KeyEvent{Key::Backspace}});
    EXPECT_EQ(_input.TypedText(), "42");
    // The keys were typed after the text, so they wait for later frames. Two presses of the same
    // key take one frame each, which gives true, true, false.
    EXPECT_FALSE(_input.WasPressed(Key::Backspace));
    for (const bool pressed : {true, true, false}) {
        _input.BeginFrame({});
        EXPECT_EQ(_input.TypedText(), "");
        EXPECT_EQ(_input.WasPressed(Key::Backspace), pressed);
    }
}

}  // namespace
}  // namespace engine
