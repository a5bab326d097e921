/*
 * Checks where layouts, text and scrollbars put things, by building small trees from JSON and
 * comparing sizes and positions with sums worked out by hand. The screen is 1080 by 1920 units
 * with its origin at the bottom left, while local positions count from the middle of the parent.
 * Most cases let a frame do the layout, and some ask for it at once.
 */
#include "engine/ui/layout.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace test {
namespace {

using namespace engine;
using LayoutTest = UiTest;

TEST_F(LayoutTest, CanvasHasTheScreensSizeFromItsCreationAndFollowsIt) {
    Object& canvas = Game.Build(R"({"components": {"Canvas": {"scaleFactor": 2}},
                                    "children": {"Corner": {"anchor": "top-right", "position": [-10, -10]}}})");
    // No frame has been stepped since the canvas was built. At a scale of 2 it measures half the
    // screen, and the corner's offset of 10 becomes 20 units on the screen.
    EXPECT_THAT(canvas.Size(), IsAt(540, 960));
    EXPECT_THAT(canvas.Find("Corner")->Position(), IsAt(1060, 1900));
    Game.Resize({768, 1024});
    Game.Step();
    // The height stays at 1920 units, so a window of 768 by 1024 is 1440 units wide.
    EXPECT_THAT(canvas.Find("Corner")->Position(), IsAt(1420, 1900));
}

TEST_F(LayoutTest, RowPlacesWhatTakesPartWhateverItsAnchorsAndFollowsChanges) {
    Show(R"("Row": {"size": [600, 200],
        "components": {"RowLayout": {"spacing": 10, "padding": [20, 30, 0, 0], "alignment": "TopLeft"}},
        "children": {
            "A": {"size": [100, 50]},
            "Off": {"size": [100, 50], "active": false},
            "Free": {"size": [100, 50], "components": {"LayoutElement": {"ignore": true}}},
            "B": {"size": [200, 100], "anchor": "bottom-right", "pivot": [0, 0]}}})");
    // The row's left edge is at -300; 20 of padding and half of A's width lead to -230. The top
    // edge at 100 less 30 of padding and half of A's height gives 45.
    EXPECT_THAT(At("A").LocalPosition(), IsAt(-230, 45));
    // A ends at -180 and the spacing adds 10. B's pivot is its lower left corner, so its position
    // is that corner and not its center.
    EXPECT_THAT(At("B").LocalPosition(), IsAt(-170, -30));
    EXPECT_THAT(At("Free").LocalPosition(), IsAt(0, 0));

    At("B").SetSiblingIndex(0);
    At("Off").SetActive(true);
    At("A").Destroy();
    LayOutNow(At("Row"));
    // B now comes first and ends at -80, so Off starts at -70. If the destroyed A still took up
    // room, Off would be at 90.
    EXPECT_THAT(At("Off").LocalPosition(), IsAt(-20, 45));
}

TEST_F(LayoutTest, ControlledRowSharesWhatIsLeftOver) {
    Show(R"("Row": {"size": [1000, 200],
        "components": {"RowLayout": {"controlWidth": true, "controlHeight": true}},
        "children": {
            "Fixed": {"size": [100, 10]},
            "One": {"components": {"LayoutElement": {"flexible": 1}}},
            "Two": {"components": {"LayoutElement": {"flexible": 2, "width": 300}}}}})");
    // Several frames show that the widths the row has set are not taken for new wishes the next
    // time.
    Game.Step(3);
    EXPECT_THAT(At("Fixed").Size(), IsAt(100, 200));
    // Fixed and Two ask for 400 of the 1000, and the remaining 600 are split 1 to 2: One gets 200,
    // Two gets 300 + 400.
    EXPECT_THAT(At("One").Size(), IsAt(200, 200));
    EXPECT_THAT(At("Two").Size(), IsAt(700, 200));
    EXPECT_THAT(At("Two").LocalPosition(), IsAt(150, 0));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentInOnePassEvenWhileHidden) {
    Show(R"("Page": {"size": [700, 0],
        "components": {"CanvasGroup": {"alpha": 0},
                       "ColumnLayout": {"padding": 25, "spacing": 40, "controlWidth": true, "fitHeight": true}},
        "children": {
            "Header": {"size": [0, 60]},
            "Grid": {"components": {"GridLayout": {"cellSize": [200, 100], "spacing": [25, 10], "fitHeight": true}},
                     "children": {"1": {}, "2": {}, "3": {}, "4": {}}}}})");
    EXPECT_THAT(At("Page").Size(), IsAt(700, 0)) << "A frame spends nothing on a hidden window";
    LayOutNow(At("Page"));
    // The grid is 650 wide, which holds exactly three columns (3 * 200 + 2 * 25), so four cells
    // need two rows and 210 of height. With the header, spacing and padding that makes 25 + 60 +
    // 40 + 210 + 25 = 360.
    EXPECT_THAT(At("Page").Size(), IsAt(700, 360));
    EXPECT_THAT(At("3").LocalPosition(), IsAt(225, 55));
    // The single cell of the last row is centered.
    EXPECT_THAT(At("4").LocalPosition(), IsAt(0, -55));
}

TEST_F(LayoutTest, WrappedTextIsGivenTheHeightThatItsWidthCallsFor) {
    Show(R"("Page": {"size": [400, 0],
        "components": {"ColumnLayout": {"controlWidth": true, "controlHeight": true, "fitHeight": true}},
        "children": {"Words": {"components": {"Text": {"text": "Short", "wrap": true}}}}})");
    const float oneLine = At("Page").Size().y;
    Text& words = The<Text>("Words");
    words.SetText("A sentence that is far too long for a single line");
    Game.Step();
    EXPECT_GE(words.Lines().LineCount(), 3);
    // The text must wrap and grow taller here, not shrink to fit.
    EXPECT_EQ(words.Lines().FontSize(), words.FontSize());
    EXPECT_GT(At("Page").Size().y, 2.5f * oneLine);
}

TEST_F(LayoutTest, TextShrinksToItsRectangleUnlessThatHasNoSize) {
    Show(R"("Label": {"components": {"Text": {"text": "Water Bubbles", "align": "Left"}}})");
    Text& label = The<Text>("Label");
    EXPECT_EQ(label.Lines().FontSize(), 48);
    EXPECT_NEAR(label.Lines().Bounds().Min.x, 0, 8);
    EXPECT_NEAR(label.Lines().Bounds().Center().y, 0, 8);
    At("Label").SetSize({200, 80});
    EXPECT_LT(label.Lines().FontSize(), 40);
    // The half unit is slack for rounding.
    EXPECT_LE(label.Lines().Bounds().Size().x, 200.5f);
}

TEST_F(LayoutTest, ScrollbarHandleSpansItsShareOfTheTrack) {
    Show(
        R"("Bar": {"size": [400, 40], "components": {"Scrollbar": {"handle": "Handle"}}, "children": {"Handle": {}}})");
    The<Scrollbar>("Bar").SetSize(0.25f);
    // The track runs from 340 to 740, so a quarter of it ends at 440. At the value 1 the handle
    // lies against the other end and starts at 640.
    EXPECT_THAT(At("Handle").WorldRect().Max, IsAt(440, 980));
    The<Scrollbar>("Bar").SetValue(1);
    EXPECT_THAT(At("Handle").WorldRect().Min, IsAt(640, 940));
}

}  // namespace
}  // namespace test
