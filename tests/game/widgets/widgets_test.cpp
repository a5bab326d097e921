/*
 * Drives the shared widgets in a test engine: buttons, progress bars, a badge, flying icons, rune
 * rows and the two UI roots. The fixture builds a widget from its base file with some fields
 * replaced, below one overlay root. A test then taps, steps frames or runs time, and reads back
 * scale, alpha, text or the shared counter of callbacks. Pausing sets the clock's scale to 0 while
 * the engine still runs, which shows whether a widget follows game time or real time.
 */
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/notification_ui.hpp"
#include "game/widgets/progress_bar.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/widgets/ui_roots.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;

class WidgetsTest : public testing::Test {
protected:
    // A shared widget in the middle of the screen, with some fields of its component set.
    template <class T>
    T& Widget(std::string_view name, std::string_view fields = "") {
        // Doubled braces come out as single ones in fmt. The fields are pasted as they are between
        // the braces of the component, so they must read as the inside of a JSON object, and an
        // empty string leaves the component as its base has it.
        return _game.Build<T>(fmt::format(R"({{"base": "GameData/Widgets/{}", "components": {{"{}": {{{}}}}}}})", name,
                                          engine::TypeName<T>(), fields),
                              &_root.GetObject());
    }

    SimpleButton& CountedButton(std::string_view fields) {
        auto& button = Widget<SimpleButton>("Button", fields);
        // Buttons made here count into the same _calls, so a test that makes several, or tries
        // several cases, sets it back to 0 in between.
        button.OnClick.Add(&button, [this] { ++_calls; });
        _game.Step();
        return button;
    }

    // Widgets stand in the middle of the screen, so this one point hits whichever button was built
    // last.
    void Tap() { _game.Tap({540, 960}); }
    void Pause(bool paused = true) { _game.Use<engine::Clock>().SetScale(paused ? 0 : 1); }
    static float Alpha(const engine::Component& widget) {
        return widget.GetObject().GetComponent<engine::CanvasGroup>().Alpha();
    }

    test::GameEngine _game;
    // Built with _game, so it must stay declared below it.
    UiOverlayRoot& _root = _game.Make<UiOverlayRoot>("GUI/UiOverlayRoot");
    int _calls = 0;
};

TEST_F(WidgetsTest, AButtonReportsOneClickAfterItsPressEvenInAPause) {
    SimpleButton& button = CountedButton(R"("scaleDuration": 0.2)");
    Pause();
    // The press lasts 0.2 s. The second tap comes at 0.1 s, halfway through, and must neither
    // count nor start the press again, so exactly one click is reported at 0.2 s. The clock stands
    // still meanwhile, so the press has to run on real time.
    Tap();
    _game.Run(0.1f);
    Tap();
    EXPECT_EQ(_calls, 0);
    EXPECT_LT(button.GetObject().LocalScale().x, 1);
    _game.Run(0.1f);
    EXPECT_EQ(_calls, 1);

    button.SetInteractable(false);
    Tap();
    _game.Run(1);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(button.GetObject().LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, AButtonThatIsTakenAwayDuringItsPressReportsNothing) {
    auto& window = _game.Build<engine::CanvasGroup>(R"({"base": "GameData/Widgets/Window"})", &_root.GetObject());
    SimpleButton& button = CountedButton("");
    // Moved below the window so that hiding, disabling or fading the window reaches the button
    // too.
    button.GetObject().SetParent(window.GetObject());
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.SetInteractable(on); },
        [&](bool on) { window.GetObject().SetActive(on); },
        [&](bool on) { window.SetInteractable(on); },
        [&](bool on) { window.SetAlpha(on ? 1 : 0); },
    };
    for (const auto& offer : switches) {
        _calls = 0;
        // The round that takes the button away comes first and _calls is not reset after it, so a
        // click that was merely put off would make the second round count 2 instead of 1.
        for (const bool isOffered : {false, true}) {
            Tap();
            offer(isOffered);
            _game.Run(0.5f);
            // Offered again in both rounds: a late click gets its chance to show up, and the next
            // tap meets a working button.
            offer(true);
            _game.Run(0.5f);
            EXPECT_EQ(_calls, int(isOffered));
        }
    }
}

TEST_F(WidgetsTest, AForcedOrStillButtonReportsEveryClickAtOnce) {
    for (const char* fields : {R"("isForceReaction": true)", R"("isAnimated": false)"}) {
        _calls = 0;
        engine::Object& button = CountedButton(fields).GetObject();
        Tap();
        Tap();
        // No time is run between the taps and this check, so both clicks must have been reported
        // within the taps themselves.
        EXPECT_EQ(_calls, 2) << fields;
        _game.Run(1);
        EXPECT_EQ(_calls, 2) << fields;
        EXPECT_EQ(button.LocalScale(), Vec3(1));
        // The next button is built in the same place and would otherwise share it with this one.
        button.DestroyImmediate();
    }
}

TEST_F(WidgetsTest, ABarShowsItsShareAsFillTextAndMarker) {
    // Label serves as both text and marker, so one object shows the wording and the position.
    auto& bar = Widget<ProgressBar>("Bar", R"("progress": "Label", "icon": "Label")");
    const engine::Object& label = *bar.GetObject().Find("Label");
    // The text is cut, not rounded: 2 of 3 gives 66%. With Fake set, 1 of 100 is drawn as 0.06445
    // though the text still says 1%, while 0 stays empty. The fill stops at 1 when the text goes
    // on to 150%. A negative value and a maximum of 0 both give an empty bar without text.
    const struct {
        float Value, Max;
        bool Fake;
        float Fill;
        const char* Text;
    } cases[] = {{2, 3, false, 2 / 3.f, "66%"}, {1, 100, true, 0.06445f, "1%"}, {0, 100, true, 0, ""},
                 {3, 2, true, 1, "150%"},       {-5, 10, false, 0, ""},         {0, 0, false, 0, ""}};
    for (const auto& expected : cases) {
        bar.SetMaxValue(expected.Max);
        bar.SetValue(expected.Value, false, expected.Fake);
        _game.Step();
        EXPECT_FLOAT_EQ(bar.Percent(), expected.Fill);
        EXPECT_EQ(label.GetComponent<engine::Text>().GetText(), expected.Text);
        // The marker runs from -149 to 149 as the fill goes from 0 to 1; at two thirds it stands
        // at about 49.67.
        EXPECT_NEAR(label.AnchoredPosition().x, 298 * expected.Fill - 149, 0.01f);
    }
}

TEST_F(WidgetsTest, AnEmptyBarFadesOutHoweverOftenItIsSet) {
    auto& bar = Widget<ProgressBar>("Bar", R"("hideEmpty": true)");
    for (const float value : {0.f, 0.5f, 0.f}) {
        for (int frame = 0; frame < 15; ++frame) {
            // Set again in each frame on purpose: if an unchanged value restarted the fade, the
            // bar would never reach alpha 0.
            bar.SetValue(value);
            _game.Step();
        }
        EXPECT_EQ(Alpha(bar), value > 0 ? 1 : 0);
    }
}

TEST_F(WidgetsTest, AnIdleBarHidesASecondOfGameTimeAfterItsLastChange) {
    auto& bar = Widget<ProgressBar>("Bar", R"("hideIdle": true, "hideDelay": 1)");
    bar.SetValue(1);
    _game.Run(0.8f);
    // At 1.6 s the first delay is over, but this change started it anew, so only 0.8 s have
    // counted. The two seconds of pause add nothing, and the last 0.5 s bring the count to 1.3 s,
    // enough for the delay and the fade.
    bar.SetValue(0.5f);
    _game.Run(0.8f);
    Pause();
    _game.Run(2);
    EXPECT_EQ(Alpha(bar), 1);
    Pause(false);
    _game.Run(0.5f);
    EXPECT_EQ(Alpha(bar), 0);
}

TEST_F(WidgetsTest, ATimedFillRunsToTheEndThenHidesAndCallsBack) {
    auto& bar = Widget<ProgressBar>("Bar");
    bar.DoFill(2, true, [this] { ++_calls; });
    _game.Run(1);
    // Halfway through the two seconds the bar must be clearly on its way, without the test fixing
    // the exact curve.
    EXPECT_TRUE(bar.IsShowCanvas() && bar.Percent() > 0.4f && bar.Percent() < 1);
    _game.Run(1.1f);
    EXPECT_TRUE(!bar.IsShowCanvas() && bar.Percent() == 1);
    EXPECT_EQ(_calls, 1);
}

TEST_F(WidgetsTest, ABadgeHasOnePulseWhileItIsShown) {
    auto& badge = Widget<NotificationUi>("Badge");
    const engine::Object& icon = *badge.GetObject().Find("Icon");
    for (int i = 0; i < 2; ++i) {
        // The second Show finds a grown icon and must set it back to 1 with a single pulse
        // running, not add another on top.
        badge.Show();
        EXPECT_EQ(icon.LocalScale(), Vec3(1));
        _game.Run(2.4f);
        EXPECT_GT(icon.LocalScale().x, 1.2f);
    }
    EXPECT_EQ(Alpha(badge), 1);

    badge.Hide();
    _game.Run(0.3f);
    EXPECT_EQ(Alpha(badge), 0);
    EXPECT_EQ(icon.LocalScale(), Vec3(1));
    // A pulse that outlived Hide would still be counted here.
    EXPECT_EQ(_game.Use<engine::Tweens>().ActiveCount(), 0u);
}

TEST_F(WidgetsTest, UpToTenIconsFlyToTheEndAndCallBackOnce) {
    FlyItemService fly;
    fly.Initialize(_game.Assets, _root);
    Pause();
    const auto& icons = _root.FlyItemParent().Children();
    const Vec3 end(100, 1800, 0);
    // The number of icons follows the value: 25 is capped at 10, 2.5 gives 3, and 0 or less gives
    // none.
    for (const auto& [value, count] : {std::pair{25.f, 10u}, {2.5f, 3u}, {1.f, 1u}, {0.f, 0u}, {-3.f, 0u}}) {
        _calls = 0;
        fly.FlyItem(
            {.StartPosition = {540, 400, 0}, .EndPosition = end, .DelayToStart = 0, .Value = value, .Action = [this] {
                 ++_calls;
             }});
        // After 0.7 s the icons have arrived but still exist, and the callback has not run. By
        // 0.85 s they are gone and it has run once, or not at all if there were no icons. All this
        // happens in a pause, so the flight runs on real time.
        _game.Run(0.7f);
        EXPECT_EQ(icons.size(), count);
        for (const auto& icon : icons) EXPECT_LT(glm::distance(icon->Position(), end), 0.01f);
        EXPECT_EQ(_calls, 0);
        _game.Run(0.15f);
        EXPECT_TRUE(icons.empty());
        EXPECT_EQ(_calls, count > 0 ? 1 : 0);
    }

    // For a straight way down from 400 to 0, the point at index 1 is pushed 100 sideways, and its
    // height may lie between 100 and 260.
    const Vec3 bow = fly.CreatePath({0, 400, 0}, {0, 0, 0}, 1).at(1);
    EXPECT_EQ(bow.x, 100);
    EXPECT_NEAR(bow.y, 180, 80);
}

// The rune that each visible slot shows, or "-".
std::vector<std::string> Shown(const SpellCounter& row) {
    std::vector<std::string> runes;
    for (const auto& slot : row.MagicCounterViews()) {
        if (!slot->IsActive()) continue;
        const auto& rune = slot->GetObject().Find("Rune")->GetComponent<engine::Image>();
        const std::string& name = rune.GetSprite().Name();
        // Keeps what follows the last slash. Without a slash, rfind gives npos, which wraps to 0
        // when 1 is added, so the whole name is kept.
        runes.push_back(rune.IsActive() && rune.Alpha() > 0 ? name.substr(name.rfind('/') + 1) : "-");
    }
    return runes;
}

TEST_F(WidgetsTest, RunesFillTheFirstFreeSlotAndLeaveFromTheLast) {
    using enum ElementType;
    auto& row = Widget<SpellCounter>("RuneRow");
    const MagicElementSO& runes = _game.Assets.GetMagicElementSO();
    row.InitSpellCounter(_game.Assets.GetMagicSpellCounterView(), 3);
    // Clearing an empty row must do nothing, and a receipt icon must not count as a rune.
    row.ClearLastElement();
    row.MagicCounterViews()[0]->SetReceiptIcon(runes.GetSprite(Air));
    EXPECT_THAT(Shown(row), ElementsAre("-", "-", "-"));

    // The row has three slots, so Earth, the fourth, is dropped and not put in place of another.
    for (const ElementType rune : {Fire, Water, Air, Earth}) row.UpdateSpellCounter(runes.GetSprite(rune));
    EXPECT_THAT(Shown(row), ElementsAre("fire", "water", "air"));
    row.ClearLastElement();
    row.ClearLastElement();
    row.UpdateSpellCounter(runes.GetSprite(Earth));
    EXPECT_THAT(Shown(row), ElementsAre("fire", "earth", "-"));
    EXPECT_EQ(row.GetCurrentSpellCounterViews().size(), 2u);
}

TEST_F(WidgetsTest, ARecipeReplacesTheOneBefore) {
    using enum ElementType;
    auto& row = Widget<SpellCounter>("RuneRow");
    // None takes no slot, so this recipe shows two runes.
    row.ShowRecipe(_game.Assets, {Fire, None, Fire});
    EXPECT_THAT(Shown(row), ElementsAre("fire", "fire"));
    row.ShowRecipe(_game.Assets, {Air, Air, Water});
    EXPECT_THAT(Shown(row), ElementsAre("air", "air", "water"));
    row.ShowRecipe(_game.Assets, {Earth}, {.Meta = true, .ShowNames = true});
    EXPECT_THAT(Shown(row), ElementsAre("earth"));
    EXPECT_EQ(row.GetObject().FindInChildren<engine::Text>()->GetText(), "<color=#7F7F7FFF>Earth");
    // The shorter recipe hides the slots it does not need; all three still exist for the next one.
    EXPECT_EQ(row.MagicCounterViews().size(), 3u);
}

TEST_F(WidgetsTest, BothRootsOutliveTheirScene) {
    _game.Make("App/Screen");
    const engine::Ref<UiRoot> roots[] = {_root, _game.Make<UiCameraSpaceRoot>("GUI/UiCameraRoot")};
    _game.Use<engine::Scenes>().Open("Preloader");
    // Gives a destruction that is put off to a later frame the time to happen before the Refs are
    // tested.
    _game.Step();
    EXPECT_TRUE(roots[0] && roots[1]);
}

}  // namespace
}  // namespace game
