/*
 * Drives a debug panel by touch, as a player's finger would, and checks both the values behind its
 * controls and what reaches the game underneath. The fixture fills the screen with a button and
 * puts the panel over it, so a touch that leaks through shows up as a click on "Page". Controls
 * are found by path, and a control that isn't shown has an empty rectangle.
 */
#include "engine/debug_menu/debug_panel.hpp"

#include "engine/platform/input.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace test {
namespace {

using namespace engine;

// The values are far from the positions 0 to 2, so picking the third entry must yield 2401 and not
// 2.
enum class Beast { Rat = 3, Toad = 40, Wolf = 2401 };
BOOST_DESCRIBE_ENUM(Beast, Rat, Toad, Wolf)

class ZooPanel : public DebugPanel {
public:
    bool IsOpen = false;
    float Health = 0;
    int Cage = 0;
    Beast Chosen = Beast::Rat;

private:
    void Configure(DebugMenuBuilder& builder) override {
        builder.Toggle("Open", IsOpen);
        builder.Slider(
            "Health", 0, 1000, 2, [this] { return Health; }, [this](float value) { Health = value; });
        builder.Button("Fail", [] { throw std::runtime_error("No battle"); });
        builder.Button("Rebuild", [this] { Rebuild(); });
        // Controls made in here are found under "Spawn/", and are shown once the foldout has been
        // opened.
        builder.Foldout("Spawn", [this](DebugMenuBuilder& spawn) {
            spawn.EnumField("Select", Chosen);
            spawn.Slider("Cage", 0, 2, Cage);
            spawn.ReadOnlyText("Diet", "Fire, Water");
        });
    }
};

class DebugPanelTest : public UiTest {
protected:
    void SetUp() override {
        Show(R"("Page": {"anchor": "fill", "components": {"Button": {}}})");
        Panel = At(".").AddChild("Zoo").AddComponent<ZooPanel>();
        Game.Step(3);
    }

    // Taps a control at this fraction of its width.
    void Work(std::string_view path, float across = 0.3f) {
        const Rect rect = Panel->Find(path).ScreenRect;
        // A failed assertion leaves just this helper; the calling test runs on.
        ASSERT_FALSE(rect.IsEmpty()) << path;
        Game.Tap(rect.Min + rect.Size() * Vec2(across, 0.5f));
        Game.Step(3);
    }

    Ref<ZooPanel> Panel;
};

TEST_F(DebugPanelTest, FingerWorksEveryKindOfControlAndTheGameFeelsNothing) {
    EXPECT_EQ(Panel->Title(), "ZooPanel");
    Work("Open");
    EXPECT_TRUE(Panel->IsOpen);
    // The tap need only land between 350 and 650 on a scale of 0 to 1000.
    Work("Health", 0.4f);
    EXPECT_NEAR(Panel->Health, 500, 150);

    EXPECT_TRUE(Panel->Find("Spawn/Cage").ScreenRect.IsEmpty());
    Work("Spawn");
    Work("Spawn/Cage", 0.7f);
    // The slider's upper end belongs to its range, so 2 can be reached.
    EXPECT_EQ(Panel->Cage, 2);
    const Rect select = Panel->Find("Spawn/Select").ScreenRect;
    Work("Spawn/Select");
    // The y axis points up, so this is 2.8 field heights below the field's lower edge, where the
    // third entry of the opened list is expected.
    Game.Tap(select.Min + Vec2(100, -2.8f * select.Size().y));
    EXPECT_EQ(Panel->Chosen, Beast::Wolf);
    EXPECT_EQ(TakeClicks(), "");
}

TEST_F(DebugPanelTest, OnlyTouchesOnAShownPanelAreWithheld) {
    const Vec2 onPanel = Panel->Find("Open").ScreenRect.Center();
    // A touch that begins on the panel stays withheld even when it is lifted elsewhere. The fresh
    // tap at that same place then reaches the page.
    Game.TouchDown(onPanel);
    EXPECT_FALSE(Game.Use<Input>().FirstTouch());
    Game.TouchUp({900, 100});
    EXPECT_EQ(Tap({900, 100}), "Page");

    Panel->SetVisible(false);
    Game.Step();
    EXPECT_EQ(Tap(onPanel), "Page");
    EXPECT_FALSE(Panel->IsOpen);
}

TEST_F(DebugPanelTest, ActionsMayFailOrRebuildThePanel) {
    Game.ExpectError("No battle");
    Work("Fail");
    // The rebuild is started by a button of the very panel being rebuilt, whose controls must work
    // afterwards.
    Work("Rebuild");
    Work("Open");
    EXPECT_TRUE(Panel->IsOpen);
    // "Open" lies at the top level, so the path names no control, which is an error and not an
    // empty result.
    EXPECT_THROW(Panel->Find("Spawn/Open"), std::out_of_range);
}

TEST_F(DebugPanelTest, EachEngineHasWindowsOfItsOwn) {
    {
        // The second engine lives until the end of this block. The first panel has to respond both
        // beside it and after it is gone.
        TestEngine other;
        other.Build("{}").AddComponent<ZooPanel>();
        other.Step();
        Work("Open");
    }
    Work("Spawn");
    EXPECT_TRUE(Panel->IsOpen);
    EXPECT_FALSE(Panel->Find("Spawn/Diet").ScreenRect.IsEmpty());
}

}  // namespace
}  // namespace test
