/*
 * Sends touches, wheel turns and typed text into a running game and checks which control reacts.
 * Buttons leave their names in a record of clicks that is emptied whenever it is read, so an empty
 * string means that nothing was clicked since the last look. The cases go from single buttons
 * through overlapping groups, canvases and masks to scrolling and input fields. Many tests depend
 * on their order, because each step starts from the state that the one before has left.
 */
#include "engine/core/clock.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/fields.hpp"
#include "engine/ui/listing.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Field;

using PointerTest = UiTest;

TEST_F(PointerTest, ButtonClicksWhenTheFingerLiftsOverIt) {
    Show(R"("A": {"size": [300, 200], "components": {"Button": {}}})");
    Game.TouchDown(Middle);
    EXPECT_NE(The<Button>("A").Tint(), White);
    EXPECT_EQ(TakeClicks(), "");
    Game.TouchUp(Middle + Vec2(100, 0));
    EXPECT_EQ(TakeClicks(), "A");
    EXPECT_EQ(The<Button>("A").Tint(), White);

    // None of these three may click: a finger that leaves the button, one that arrives from
    // outside, and one whose touch is canceled.
    Game.Drag(Middle, {100, 100}, 0.1f);
    Game.Drag({100, 100}, Middle, 0.1f);
    Game.TouchDown(Middle);
    // An injected event takes effect only with the next step.
    Game.Host().Inject(TouchEvent{0, TouchPhase::Canceled, Middle});
    Game.Step();
    EXPECT_EQ(TakeClicks(), "");
    EXPECT_FALSE(The<Button>("A").IsPressed());
}

TEST_F(PointerTest, FingersActByThemselvesAndMayOutliveTheirButton) {
    Show(R"("A": {"position": [-300, 0], "components": {"Button": {"clickOnPress": true}}},
            "B": {"components": {"Button": {}}})");
    Game.TouchDown(Middle, 1);
    Game.TouchDown({240, 960}, 2);
    EXPECT_EQ(TakeClicks(), "A");
    // Finger 2 still rests on A at this point, so lifting it must cope with a button that is gone,
    // and must not disturb finger 1 on B.
    At("A").DestroyImmediate();
    Game.TouchUp({240, 960}, 2);
    Game.TouchUp(Middle, 1);
    EXPECT_EQ(TakeClicks(), "B");
}

TEST_F(PointerTest, TouchAreaIsNeverTooSmallButYieldsToANeighbour) {
    Show(R"("A": {"size": [60, 60], "components": {"Button": {}}},
            "B": {"size": [60, 60], "position": [70, 0], "components": {"Button": {}}},
            "Big": {"size": [400, 400], "position": [0, 500], "components": {"Button": {}}})");
    // A ends 30 units from its center, yet a touch 60 units away in both directions still counts,
    // while one at 70 does not.
    EXPECT_EQ(Tap(Middle + Vec2(-60, 60)), "A");
    EXPECT_EQ(Tap(Middle + Vec2(-70, 0)), "");
    // The widened area of B reaches this point as well, and B is in front, but the point lies
    // inside A's own rectangle, which takes precedence.
    EXPECT_EQ(Tap(Middle + Vec2(25, 0)), "A");
    At("Big").SetLocalScale(Vec3(0.6f));
    // At 0.6 the button reaches only 120 units from its center. It still takes a touch at 190,
    // within its full size, so that shrinking under the finger does not lose the click. A scale of
    // 0 ends this.
    EXPECT_EQ(Tap(Middle + Vec2(190, 500)), "Big") << "The dip of a press animation";
    At("Big").SetLocalScale(Vec3(0));
    EXPECT_EQ(Tap(Middle + Vec2(0, 500)), "");
}

TEST_F(PointerTest, GroupsDecideWhetherATouchActsStopsOrPasses) {
    Show(R"("Under": {"components": {"Button": {}}},
            "Window": {"components": {"CanvasGroup": {}}, "children": {"Over": {"components": {"Button": {}}}}})");
    struct Case {
        float Alpha;
        bool Interactable, Blocks, IsButtonOn;
        const char* Clicked;
    };
    // An empty name means that Over stops the touch without acting on it, and "Under" that the
    // touch passes through. Only an alpha of 0 or a group that does not block lets it pass; being
    // faint or not interactable does not.
    for (const Case& c :
         {Case{0.1f, true, true, true, "Over"}, Case{0, true, true, true, "Under"}, Case{1, false, true, true, ""},
          Case{1, true, false, true, "Under"}, Case{1, true, true, false, ""}}) {
        CanvasGroup& group = The<CanvasGroup>("Window");
        group.SetAlpha(c.Alpha);
        group.SetInteractable(c.Interactable);
        group.SetBlocksRaycasts(c.Blocks);
        The<Button>("Over").SetInteractable(c.IsButtonOn);
        EXPECT_EQ(Tap(Middle), c.Clicked) << c.Alpha << c.Interactable << c.Blocks << c.IsButtonOn;
    }
}

TEST_F(PointerTest, HitsComeTopmostFirstBySortingOrderThenHierarchy) {
    Show(R"("Raised": {"components": {"Canvas": {"sortingOrder": 5}, "Button": {}}},
            "First": {"components": {"Button": {}}},
            "Padded": {"size": [10, 10], "components": {"Image": {"raycastTarget": true, "raycastPadding": [50, 0, 0, 0]}}},
            "Picture": {"anchor": "fill", "components": {"Image": {}}})");
    Object& other = Game.Build(R"({"components": {"Canvas": {"mode": "Camera", "sortingOrder": 3}, "Button": {}}})");
    // A canvas in World mode must add nothing to the hits, however large it is.
    Game.Build(R"({"size": [5000, 5000], "components": {"Canvas": {"mode": "World"}, "Button": {}}})");
    std::vector<Ref<Object>> hits;
    // Padded ends 5 units from the middle, and only its padding of 50 on the left brings it under
    // this point. Picture covers the point too, but is no raycast target and so is not listed.
    Game.Use<PointerDispatcher>().RaycastAll(Middle - Vec2(40, 0), hits);
    EXPECT_THAT(hits, ElementsAre(Ref(At("Raised")), Ref(other), Ref(At("Padded")), Ref(At("First"))));
}

TEST_F(PointerTest, HitsFollowEveryChangeOfTheHierarchy) {
    Show(R"("A": {"components": {"Button": {}}}, "B": {"components": {"Button": {}}}, "Front": {})");
    EXPECT_EQ(Tap(Middle), "B");
    At("B").SetSiblingIndex(0);
    EXPECT_EQ(Tap(Middle), "A");
    // Front is the last sibling, so its new child B is drawn, and hit, above A again.
    At("B").SetParent(At("Front"));
    EXPECT_EQ(Tap(Middle), "B");
    At("B").RemoveComponent(The<Button>("B"));
    EXPECT_EQ(Tap(Middle), "A");
    At("A").SetActive(false);
    EXPECT_EQ(Tap(Middle), "");
}

TEST_F(PointerTest, HoleLetsTouchesThroughAndItsCoverTakesAllOthers) {
    Show(R"("Page": {"anchor": "fill", "components": {"Button": {}}},
            "Hole": {"size": [200, 200], "components": {"Image": {"raycastTarget": true}, "HoleMask": {}}},
            "Dark": {"anchor": "fill", "components": {"Image": {"raycastTarget": true}}})");
    At("Dark").SetParent(At("Hole"), true);
    // The opening moves along and now spans 800 to 1000 by 1600 to 1800. The next tap falls into
    // it and reaches Page, and the middle of the screen, where the hole was before, is covered.
    At("Hole").SetPosition({900, 1700, 0});
    EXPECT_EQ(Tap({960, 1640}), "Page");
    EXPECT_EQ(Tap(Middle), "");
    EXPECT_EQ(Tap({10, 10}), "");
    The<Image>("Dark").SetRaycastTarget(false);
    EXPECT_EQ(Tap({10, 10}), "Page");
}

TEST_F(PointerTest, ListingHoldsWhatIsSeenAndWhereATapGetsThrough) {
    Show(R"("Buy": {"size": [600, 200], "components": {"Button": {}},
                    "children": {"Price": {"components": {"Text": {"text": "150"}}}}},
            "Covered": {"components": {"Button": {}}},
            "Lid": {"size": [300, 300], "components": {"Image": {"raycastTarget": true}}},
            "Locked": {"position": [0, 500], "components": {"Button": {"interactable": false}, "Text": {"text": "No"}}},
            "Away": {"position": [2000, 0], "components": {"Button": {}, "Text": {"text": "Away"}}},
            "Faded": {"components": {"CanvasGroup": {"alpha": 0}, "Text": {"text": "Faded"}}})");
    // The price counts as seen although Lid lies over it. Text that is off the screen or in a
    // group with an alpha of 0 does not.
    EXPECT_THAT(ListVisibleTexts(Game), ElementsAre(Field(&UiItem::Label, "150"), Field(&UiItem::Label, "No")));
    const std::vector<UiItem> controls = ListReachableControls(Game);
    // Stops the test if the list is empty, as its first element is read next.
    ASSERT_THAT(controls, ElementsAre(Field(&UiItem::Label, "150")));
    // Lid covers the center of Buy, so the listed position has to be a spot beside Lid for the tap
    // to get through.
    EXPECT_EQ(Tap(controls[0].Position), "Buy");
}

// A view from y = 660 to 1260 onto ten buttons, each 200 high.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        std::string rows;
        // Makes the buttons a to j. Each one but the first is preceded by a comma.
        for (char name = 'a'; name < 'k'; ++name) {
            rows += std::string(rows.empty() ? "\"" : ",\"") + name +
                    R"(": {"size": [600, 200], "components": {"Button": {}}})";
        }
        Show(R"("View": {"size": [600, 600], "components": {"ScrollView": {"content": "Content"}},
            "children": {"Content": {"anchor": "top-edge", "pivot": [0.5, 1],
                "components": {"ColumnLayout": {"fitHeight": true}}, "children": {)" +
             rows + "}}}}");
    }

    ScrollView& View() const { return The<ScrollView>("View"); }
};

TEST_F(ScrollTest, DragScrollsWithoutPressingAndHitsAreClipped) {
    // Button d lies here, but below the lower edge of the view.
    EXPECT_EQ(Tap({540, 600}), "");
    Game.TouchDown(Middle);
    // So short a move is no drag yet: the button is clicked and nothing scrolls.
    Game.TouchMove(Middle + Vec2(0, 10));
    Game.TouchUp(Middle + Vec2(0, 10));
    EXPECT_EQ(TakeClicks(), "b");
    EXPECT_EQ(View().Offset(), 0);

    // The distance up to the threshold only starts the drag and does not scroll, so it is added to
    // the 200 that are wanted.
    const Vec2 end = Middle + Vec2(0, 200 + PointerDispatcher::DragThreshold);
    Game.TouchDown(Middle);
    Game.TouchMove(end);
    // Holding still before lifting lets the speed die away, otherwise the content would glide on
    // past 200.
    Game.Run(0.5f);
    Game.TouchUp(end);
    Game.Run(0.5f);
    EXPECT_EQ(TakeClicks(), "");
    EXPECT_NEAR(View().Offset(), 200, 1);
    EXPECT_EQ(Tap(Middle), "c");
}

TEST_F(ScrollTest, ThrowGlidesOnUntilATouchStopsItOrTheEndDoes) {
    // Scrolling must go on while the game's time stands still.
    Game.Use<Clock>().SetScale(0);
    Game.Drag({540, 700}, {540, 1000}, 0.15f);
    Game.Run(0.2f);
    // The tap catches the gliding content and is used up by that, so no button is clicked.
    EXPECT_EQ(Tap(Middle), "");
    const float caught = View().Offset();
    // The finger moved only 300 units, so the rest came from gliding.
    EXPECT_GT(caught, 450);
    Game.Run(1);
    EXPECT_NEAR(View().Offset(), caught, 0.01f);

    Game.Drag({540, 700}, {540, 1200}, 0.1f);
    Game.Run(2);
    // Ten buttons of 200 in a view of 600 leave 2000 - 600 = 1400 to scroll.
    EXPECT_NEAR(View().Offset(), 1400, 0.5f);
}

TEST_F(ScrollTest, EndsResistAndSpringBack) {
    Game.TouchDown({540, 1200});
    Game.TouchMove({540, 700});
    // The finger pulls 500 units past the start, and the content follows by less than 300 of them.
    EXPECT_THAT(View().Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Game.TouchUp({540, 700});
    Game.Run(1.5f);
    EXPECT_NEAR(View().Offset(), 0, 0.5f);
}

TEST_F(ScrollTest, WheelAndRevealMoveItButNoInputDoesWhileItIsDisabled) {
    const auto turnWheel = [this] {
        // The mouse has to be over the view first, because the wheel acts on what is under it.
        Game.Host().Inject(TouchEvent{MouseFinger, TouchPhase::Moved, Middle});
        Game.Host().Inject(WheelEvent{-1});
        Game.Step();
    };
    turnWheel();
    EXPECT_GT(View().Offset(), 100);
    View().Reveal(At("f"));
    // Reveal scrolls no further than needed: f ends at 1200, so it comes to rest at the lower
    // edge, and b, which starts at 200, at the upper one.
    EXPECT_NEAR(View().Offset(), 600, 0.01f);
    View().Reveal(At("b"));
    EXPECT_NEAR(View().Offset(), 200, 0.01f);

    View().SetEnabled(false);
    turnWheel();
    Game.Drag({540, 700}, {540, 1200}, 0.1f);
    EXPECT_NEAR(View().Offset(), 200, 0.01f);
    // The buttons inside a disabled view still work.
    EXPECT_EQ(Tap(Middle), "c");
}

using FieldTest = UiTest;

TEST_F(FieldTest, DropdownListsItsOptionsOnTheScreenAndClosesOnAnyTap) {
    Show(R"("Page": {"anchor": "fill", "components": {"Button": {}}},
            "Choice": {"anchor": "bottom", "position": [0, 200], "size": [500, 130],
                       "components": {"Text": {}, "Dropdown": {"label": "."}}})");
    Dropdown& choice = The<Dropdown>("Choice");
    for (int i = 0; i < 30; ++i) choice.AddOption("Option " + std::to_string(i));
    EXPECT_EQ(The<Text>("Choice").GetText(), "Option 0");

    Tap({540, 200});
    const std::vector<UiItem> controls = ListReachableControls(Game);
    const auto option = std::ranges::find(controls, "Option 5", &UiItem::Label);
    // Guards the use of the iterator below, which must not be the end.
    ASSERT_NE(option, controls.end());
    Tap(option->Position);
    EXPECT_EQ(choice.Value(), 5);
    EXPECT_EQ(The<Text>("Choice").GetText(), "Option 5");
    EXPECT_FALSE(choice.IsOpen());

    Tap({540, 200});
    // The tap beside the open list only closes it. Page receives the next one at the same place.
    EXPECT_EQ(Tap({50, 1800}), "");
    EXPECT_EQ(Tap({50, 1800}), "Page");
    EXPECT_EQ(choice.Value(), 5);
}

TEST_F(FieldTest, TextFieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
    Show(R"("Amount": {"size": [500, 130],
                "components": {"Text": {}, "TextField": {"label": ".", "placeholder": "Hint", "maxLength": 3}},
                "children": {"Hint": {}}})");
    TextField& amount = The<TextField>("Amount");
    // Nothing has the focus yet, so this character must be lost.
    Game.Type("9");
    Tap(Middle);
    EXPECT_TRUE(Game.Host().IsKeyboardShown());
    Game.Type("12é45");
    // The limit counts characters and not bytes: é takes two bytes in UTF-8 and still fits as the
    // third. Backspace then removes it as a whole.
    EXPECT_EQ(amount.Value(), "12é");
    Game.Press(Key::Backspace);
    // Tapping elsewhere takes the focus away, so the 7 is not entered and the keyboard is hidden.
    Tap({100, 100});
    Game.Type("7");
    EXPECT_EQ(amount.Value(), "12");
    EXPECT_EQ(The<Text>("Amount").GetText(), "12");
    EXPECT_FALSE(At("Hint").IsActive());
    EXPECT_FALSE(Game.Host().IsKeyboardShown());
}

}  // namespace
}  // namespace test
