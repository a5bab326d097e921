/*
 * Plays scripts through Drive on a small screen and checks the clicks, input state, listing and
 * picture that result. The fixture builds two windows that each hold a button named Buy, so that
 * names, paths and labels have something to tell apart. Script positions are pixels from the top
 * left, while the engine counts canvas units upwards.
 */
#include "playtest/drive.hpp"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/platform/input.hpp"
#include "engine/ui/button.hpp"
#include "support/test_engine.hpp"

namespace test {
namespace {

using testing::HasSubstr;

class DriveTest : public testing::Test {
protected:
    DriveTest() {
        engine::Object& canvas = _game.Build(R"({"components": {"Canvas": {}}})");
        // The screen has half the canvas's size, so Shop at 400 above the middle is at pixel row
        // 480 - 200 = 280, and Stats at 680.
        for (const auto& [name, y, label] : {std::tuple{"Shop", 400, "Get it"}, {"Stats", -400, "Level up"}}) {
            engine::Object& window = canvas.AddChild(name);
            window.SetAnchoredPosition({0, y});
            auto& button =
                _game.Build<engine::Button>(R"({"size": [400, 200], "components": {"Image": {}, "Button": {}},
                "children": {"Label": {"components": {"Text": {"text": ")" +
                                                std::string(label) + R"("}}}}})",
                                            &window.AddChild("Panel"));
            button.GetObject().SetName("Buy");
            // Records the window's name, as both buttons have the same one.
            button.OnClick.Add(&button, [this, &window] { _clicks.push_back(window.Name()); });
        }
        _game.Step();
    }

    std::string Play(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        Drive(_game, input, output);
        return output.str();
    }

    TestEngine _game{{.Size = {540, 960}}};
    std::vector<std::string> _clicks;
};

TEST_F(DriveTest, TapsByPositionNamePathAndLabel) {
    Play("tap 270 680\n\n# a remark\ntap Buy\ntap Stats/Buy\ntap Shop/Panel/Buy\ntap Level up\ntap 5 5\n");
    // The plain name Buy fits both buttons and takes Shop, which was added first. A path may leave
    // out Panel. The tap at 5 5 hits nothing and adds no entry.
    EXPECT_THAT(_clicks, testing::ElementsAre("Stats", "Shop", "Stats", "Shop", "Stats"));
}

TEST_F(DriveTest, ListsInPixelsFromTheTopLeft) {
    const std::string listing = Play("list");
    EXPECT_THAT(listing, testing::ContainsRegex("control +270 +280 .*Shop/Panel/Buy  \"Get it\""));
    EXPECT_THAT(listing, testing::ContainsRegex("text +270 +680 .*Buy/Label  \"Level up\""));
}

TEST_F(DriveTest, DragsTypesPressesAndShoots) {
    const auto& input = _game.Use<engine::Input>();
    Play("drag 10 10 100 60 0.2");
    // Pixel 100, 60 is 900 above the bottom, and doubling gives 200, 1800.
    EXPECT_EQ(input.FirstTouch()->Position, engine::Vec2(200, 1800));
    Play("type two words");
    EXPECT_EQ(input.TypedText(), "two words");
    Play("key space");
    EXPECT_TRUE(input.WasPressed(engine::Key::Space));

    const std::string file = _game.DataFolder() + "/shot.png";
    Play("shot " + file);
    const auto shot = engine::Picture::Load(file);
    // A button of 400 by 200 units covers 200 by 100 pixels, here columns 170 to 370 and rows 230
    // to 330. So 175 lies just inside its left edge and 165 just outside.
    EXPECT_EQ(shot.At(175, 235), (engine::Pixel{255, 255, 255, 255}));
    EXPECT_NE(shot.At(165, 235), shot.At(175, 235));
}

TEST_F(DriveTest, ALineThatCannotBePlayedIsNamed) {
    // Part of a name does not match, nor do path steps in the wrong order.
    for (const std::string line : {"fly", "wait soon", "tap hop/Buy", "tap Panel/Shop/Buy", "drag 1 2 3", "key F13"}) {
        // A valid line goes first, so the number in the message must be counted and cannot just be
        // 1.
        EXPECT_THAT([&] { Play("wait 0.1\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2 (" + line + ")")));
    }
}

}  // namespace
}  // namespace test
