/*
 * Plays the whole tutorial through the real game with a scripted player and checks what a player,
 * the save and the analytics log would see. The playthrough tests hand a condition to the player,
 * which polls it as it plays, so some conditions also carry checks. Other tests work the tutorial
 * window and its hand directly from the menu, or restart the game to see what the save kept. The
 * campaign tests then play from a new save and hold the resulting report to limits on progress and
 * balance.
 */
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/tutorial/tutorial_game.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/windows/battle/rune_pad.hpp"
#include "game/windows/settings/setting_mediator.hpp"
#include "playtest/campaign.hpp"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;
using test::TutorialGame;
using test::TutorialSteps;
using testing::ElementsAreArray;

// The result of Find is dereferenced unchecked, so the name must exist in the tutorial window. The
// reference is to the live object, which lets a test read positions again after a resize.
engine::Object& Part(const test::Playtest& game, std::string_view name) {
    return *game.Window<TutorialMediator>().GetObject().Find(name);
}

// The controls that a touch somewhere in this area would press.
std::set<std::string> PressableIn(const test::Playtest& game, const Rect& area) {
    // The area is sampled on a grid instead of being searched exactly. A width of 110 gives 19
    // columns, at offsets 0, 6 and so on up to 108, and a control thinner than the spacing can
    // fall between two samples.
    constexpr float Spacing = 6;
    std::set<std::string> paths;
    for (float x = area.Min.x; x < area.Max.x; x += Spacing) {
        for (float y = area.Min.y; y < area.Max.y; y += Spacing) {
            const engine::Control* control = game.Use<engine::PointerDispatcher>().ControlAt({x, y});
            // Many samples land on the same control, and the set folds them into one path. A
            // control that cannot be used at the moment does not count as pressable.
            if (control && control->Interactable()) paths.insert(control->GetObject().Path());
        }
    }
    return paths;
}

std::vector<std::string> ReportedSteps(const test::Playtest& game) {
    // The key ends with the quote that opens the value. Once everything up to its end is erased,
    // the line begins with the name itself, and the next quote marks where the name stops.
    constexpr std::string_view Key = R"("step_name":")";
    std::vector<std::string> names;
    std::istringstream lines(engine::ReadFile(game.Use<engine::Analytics>().File()));
    for (std::string line; std::getline(lines, line);) {
        const size_t key = line.find(Key);
        // Events without a step name are passed over. The word Boss drops a line wherever it
        // stands in it, not only within the step's name.
        if (key == std::string::npos || line.find("Boss") != std::string::npos) continue;
        line.erase(0, key + Key.size());
        names.push_back(line.substr(0, line.find('"')));
    }
    return names;
}

TEST(Tutorial, IsCompletedInOrderAtEveryPaceAndNeverAsksForARuneTooDear) {
    // The names of all lessons are joined in lesson order, because the log is compared element by
    // element and a swapped, repeated or extra step must fail.
    std::vector<std::string> expected;
    for (const test::Lesson& lesson : test::Lessons)
        expected.insert(expected.end(), lesson.Names.begin(), lesson.Names.end());

    for (const float pace : {0.2f, 0.4f, 1.f}) {
        SCOPED_TRACE(pace);
        TutorialGame game({}, {}, {.TapEvery = pace});
        // The list of locations is written out as JSON before and after the play, so any change
        // that the lessons leave behind in the static data shows as a difference in the text.
        const auto rooms = [&] {
            return engine::ToJson(game.Service<StaticData>().GameDTO().LocationsList, engine::EnumForm::Names);
        };
        const std::string before = rooms();
        game.SetFrameRate(30);
        // The player polls this condition all through the game, so the mana check runs at each
        // poll and not just at the end. It applies only while the hand points at something inside
        // a rune: the pool must then cover that rune's cost.
        const auto isDone = [&] {
            if (const auto* rune = game.Pointed() ? game.Pointed()->FindInParents<MagicElementView>() : nullptr) {
                const auto& spells = game.Service<SpellService>();
                EXPECT_GE(spells.ManaPool(), spells.GetManaCost(rune->MagicElementType())) << game.Sent.back();
            }
            return game.IsDone(TutorialSteps.back());
        };
        ASSERT_TRUE(game.Player.PlayUntil(isDone, 1800));
        EXPECT_THAT(ReportedSteps(game), ElementsAreArray(expected));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both documents in full.
        EXPECT_TRUE(rooms() == before);

        // After the restart the steps have to come back from the save, which shows that completion
        // was stored and not merely held in memory.
        game.Restart();
        EXPECT_TRUE(game.State<MenuState>());
        EXPECT_THAT(test::StepsDone(game), ElementsAreArray(TutorialSteps));
    }
}

TEST(Tutorial, EverySpotlightSitsOnItsControlAtEverySizeAndNoHintCoversIt) {
    TutorialGame game;
    std::set<std::string> seen;
    const auto check = [&] {
        // The insertion fails for a path met before, so each control is measured once, when the
        // hand first points at it.
        if (!game.Pointed() || !seen.insert(game.Pointed()->Path()).second) return;
        for (const engine::PixelSize size : {engine::PixelSize{768, 1024}, {420, 980}, {1600, 900}, {540, 960}}) {
            SCOPED_TRACE(testing::Message() << game.Pointed()->Path() << " at width " << size.Width);
            // The layout and the spotlight get time to settle after the resize before anything is
            // measured. The last size of the four stays in force when play resumes.
            game.Resize(size);
            game.Run(0.4f);
            const Rect control = game.Pointed()->WorldRect();
            const engine::Control* reached =
                game.Use<engine::PointerDispatcher>().ControlAt(Part(game, "Pointer").Position());
            // An ASSERT in a lambda leaves only the lambda. The test is marked as failed, but the
            // playthrough goes on.
            ASSERT_TRUE(reached);
            // The hand may point at a part inside a control, so the control under its tip can be
            // the target or one of its parents. A target at A/B/Icon passes if the touch reaches
            // A/B.
            EXPECT_TRUE(game.Pointed()->Path().starts_with(reached->GetObject().Path()));
            EXPECT_TRUE(Part(game, "UpperHint").WorldRect().Intersection(control).IsEmpty());
            // The checks that follow concern the hole, so a step that shows the hand without one
            // ends here for this size.
            if (!Part(game, "Hole").IsActive()) continue;

            // The shop's hole is on the offer, and its hand on the offer's button.
            const bool isOffer = game.Pointed()->Name() == "Buy";
            const Rect framed = isOffer ? game.Pointed()->Parent()->WorldRect() : control;
            const Rect hole = Part(game, "Hole").WorldRect();
            EXPECT_LT(glm::distance(hole.Center(), framed.Center()), 1);
            // The hole may be half a unit smaller than what it frames and up to 110 larger, on
            // each axis by itself. Around a width of 200 it may measure from 199.5 to 310.
            for (const int axis : {0, 1}) {
                EXPECT_THAT(hole.Size()[axis] - framed.Size()[axis],
                            testing::AllOf(testing::Ge(-0.5f), testing::Le(110)));
            }
            // While the blackout is up, whatever the game still offers for pressing has to lie
            // within the hole.
            for (const engine::UiItem& other : game.Controls())
                EXPECT_TRUE(hole.Contains(other.Position)) << other.Path;
            // A neighbour that peeped into the hole could open over the lesson. Those on the pad cannot.
            if (game.Pointed()->FindInParents<MagicRhombusHandler>()) continue;
            EXPECT_THAT(PressableIn(game, hole), testing::Each(testing::StartsWith(reached->GetObject().Path())));
        }
    };
    // The comma runs the check on every poll and then hands back only whether the step is done,
    // which is what decides when the play stops.
    ASSERT_TRUE(game.Player.PlayUntil([&] { return check(), game.IsDone("TutorialCoreStep_5"); }));
    // A playthrough that hardly pointed at anything would pass all the checks above, so a minimum
    // of distinct targets is required.
    EXPECT_GE(seen.size(), 17u);

    // The last lesson leaves the settings within reach.
    ASSERT_TRUE(game.PlayUntilSent("ShowResist"));
    const Rect settings = game.Window<SettingMediator>().GetObject().Find("OpenSettings")->WorldRect();
    EXPECT_TRUE(Part(game, "UpperHint").WorldRect().Intersection(settings).IsEmpty());
}

// Each case starts from a different save and has its own sleep after the cast and its own attack
// timer on waking.
TEST(Tutorial, ALessonsEnemySleepsUntilAfterTheCastAndWakesWithAFreshTimer) {
    struct Case {
        const char* After;
        float Sleep;
        float Reload;
    };
    for (const auto& [after, sleep, reload] : {Case{"", 1.5f, 0.25f}, Case{"TutorialMetaStep_4", 0.75f, 0.75f}}) {
        SCOPED_TRACE(after);
        TutorialGame game(test::SaveAfter(after), {}, {.Spends = false});
        ASSERT_TRUE(game.PlayUntilPointed("Cast"));
        // The hand waits on the cast button for a long while. Full health afterwards shows that
        // the enemy did not hit the player in the meantime.
        game.Run(10);
        GameAspect& battle = *game.Battle();
        const Entity enemy = battle.EnemyStatesIt.First();
        const Health& health = battle.Health.Get(battle.PlayerEntity());
        EXPECT_EQ(health.Value, health.MaxValue);

        game.SetFrameRate(60);
        // A large value is planted in the timer. If waking merely let the old timer run on, it
        // would still be near 100, so finding the expected reload proves that it was set anew.
        battle.ReloadAttack.GetOrAdd(enemy).Timer = 100;
        game.Tap("Cast");
        // The enemy must still sleep 0.1 before the expected moment and be awake at most 0.1 after
        // it. For a sleep of 1.5 that means between 1.4 and 1.6 after the tap.
        game.Run(sleep - 0.1f);
        EXPECT_TRUE(battle.IsPassive.Has(enemy));
        ASSERT_TRUE(game.RunUntil([&] { return !battle.IsPassive.Has(enemy); }, 0.2f));
        // The comparison is exact, so the timer has to be read as soon as the enemy wakes, before
        // it has counted down.
        EXPECT_EQ(battle.ReloadAttack.Get(enemy).Timer, reload);
    }
}

TEST(TutorialHub, StepsThatTheSaveLacksAreNotDone) {
    test::TestGame game;
    // The save marks the first step only. Once the menu is reached the first two count as done,
    // the rewards are still pending and Play cannot be pressed.
    test::SaveStepsDone(game, std::span(TutorialSteps).first(1));
    game.RunTo<MenuState>();
    EXPECT_THAT(test::StepsDone(game), ElementsAreArray(TutorialSteps.data(), 2));
    EXPECT_TRUE(game.Service<TutorialHub>().IsTutorialRewards());
    EXPECT_FALSE(game.FindControl("Play"));
}

TEST(TutorialHub, QuittingAfterAMenuLessonStillReportsItsClosingStep) {
    TutorialGame game;
    ASSERT_TRUE(game.PlayUntilDone("TutorialMetaStep_2"));
    // Without this check the closing step might already have been sent during play, and finding it
    // in the log would say nothing about quitting.
    ASSERT_FALSE(game.HasSent("MetaUpgradePlayButton"));
    game.Restart();
    EXPECT_THAT(ReportedSteps(game), testing::Contains("MetaUpgradePlayButton"));
}

TEST(TutorialHub, SkippingCompletesEveryStepAndGrantsTheSpellsAtEachStart) {
    test::TestGame game({.Flags = {.DoNotShowTutorial = true}});
    // The number of the start is also the expected amount of soft currency, as each start adds
    // one: 1 after the first, 2 after the second. The spells are matched by key, whatever their
    // level, and must be exactly these three both times.
    for (const int start : {1, 2}) {
        game.RunTo<MenuState>();
        EXPECT_THAT(test::StepsDone(game), ElementsAreArray(TutorialSteps));
        EXPECT_FALSE(game.Service<TutorialHub>().IsTutorialRewards());
        EXPECT_EQ(game.Service<CurrencyService>().GetResourceCount(CurrencyType::Soft), start);
        EXPECT_THAT(game.Service<PurchaseService>().PurchasedSpellsLevels(),
                    testing::UnorderedElementsAre(testing::Key(SpellId::FireBall), testing::Key(SpellId::WaterBubbles),
                                                  testing::Key(SpellId::TemporaryHealthSpell)));
        game.Restart();
    }
}

TEST(TutorialWindow, TheBlackoutTakesTouchesFromItsFirstFrameAndTheBoxesSwap) {
    test::MenuGame game;
    auto& window = game.Window<TutorialMediator>();
    auto& image = game.Build<engine::Image>(
        R"({"size": [100, 60], "components": {"Image": {"sprite": "ui/icons/coin"}}})", &window.GetObject());
    window.Show();
    game.Step();
    // Play has to be reachable first, or its absence under the blackout would prove nothing.
    ASSERT_TRUE(game.FindControl("Play"));

    window.ShowBlackout(image, {300, 1500, 0}, 1.1f, 0.15f);
    window.ShowLowerText("below");
    // No frame has passed since the call, so the hole must have its size and place at once. The
    // image of 100 by 60 is scaled by 1.1, which gives 110 by 66.
    EXPECT_LT(glm::distance(Part(game, "Hole").Size(), Vec2(110, 66)), 0.01f);
    EXPECT_LT(glm::distance(Part(game, "Hole").WorldRect().Center(), Vec2(300, 1500)), 0.01f);
    EXPECT_FALSE(game.FindControl("Play"));
    game.Run(0.3f);
    EXPECT_TRUE(game.Shows("below"));

    window.HideBlackout();
    window.ShowUpperText("above");
    EXPECT_TRUE(game.FindControl("Play"));
    game.Run(0.3f);
    EXPECT_TRUE(game.Shows("above"));
    EXPECT_FALSE(game.Shows("below"));
}

TEST(TutorialWindow, TheHandLoopsItsGesturesInAPauseUntilItIsStopped) {
    test::MenuGame game;
    // With the clock's scale at zero, the hand moves only if its gestures run on unscaled time.
    game.Use<engine::Clock>().SetScale(0);
    HandUI& hand = *HandUI::Instance(game);
    const auto alpha = [&](const char* part) { return Part(game, part).GetComponent<engine::CanvasGroup>().Alpha(); };
    const auto isAt = [&](const engine::Object& place) {
        return glm::distance(hand.GetObject().Position(), place.Position()) < 1;
    };
    engine::Object& from = Part(game, "Touch");
    engine::Object& to = Part(game, "Wide");

    hand.MoveToTargetAndTap(from, to, 1);
    // Seeing the start and the end twice in a row shows that the gesture repeats, not merely that
    // it finishes.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(game.RunUntil([&] { return isAt(from) && alpha("Wrist") == 1; }));
        EXPECT_TRUE(game.RunUntil([&] { return isAt(to) && alpha("Flash") > 0.5f; }));
    }

    const auto& dragged = Part(game, "Dragged").GetComponent<engine::Image>();
    // This gesture replaces the one still running, with no Stop in between. The places are
    // swapped, so the hand at the first one with a half transparent image is the end of the drag.
    hand.TapAndMoveBetweenTargets(to, from, game.Window<TutorialMediator>().CircleInsideScreen().GetSprite(),
                                  engine::NoRotation);
    EXPECT_TRUE(game.RunUntil([&] { return isAt(from) && dragged.Alpha() == 0.5f; }));

    hand.Stop();
    game.Run(0.2f);
    // The wait is meant to run out. The three alphas are added up, so a single part that came back
    // into view would end it early and fail the test.
    EXPECT_FALSE(game.RunUntil([&] { return alpha("Wrist") + alpha("Flash") + dragged.Alpha() > 0; }, 4));
}

TEST(TutorialWindow, OnePassOfTheTwoTapGestureTakesItsPausesInFull) {
    test::MenuGame game;
    const auto& hand = Part(game, "Wrist").GetComponent<engine::CanvasGroup>();
    const auto& clock = game.Use<engine::Clock>();
    game.Window<TutorialMediator>().ShowHand(engine::Vec3(540, 960, 0));

    // A pass begins as the hand fades in.
    std::vector<double> starts;
    for (int pass = 0; pass < 2; ++pass) {
        // Waiting for zero before waiting for more than zero catches the moment the hand begins to
        // appear. The second wait alone would be met at once by a hand already in view.
        ASSERT_TRUE(game.RunUntil([&] { return hand.Alpha() == 0; }));
        ASSERT_TRUE(game.RunUntil([&] { return hand.Alpha() > 0; }));
        starts.push_back(clock.UnscaledTime());
    }
    // Fade in, wait, two taps, fade out, and the two pauses.
    EXPECT_NEAR(starts[1] - starts[0], 0.15 + 0.25 + 2 * 1.0 + 0.15 + 0.4 + 0.4, 0.02);
}

TEST(Campaign, IsWonFromANewSaveWithEveryStepDone) {
    test::TestGame game;
    game.SetFrameRate(20);
    const test::CampaignReport report = test::PlayCampaign(game, {}, 60);
    // The report is checked in its printed form. The line break at the end of each expected text
    // matters: without it, 5 locations would also match 50.
    std::ostringstream lines;
    report.Print(lines);
    for (const char* line : {"outcome: won\n", "locations_won: 5\n", "errors: 0\n", "tutorial_steps_done: 7\n",
                             "deaths_before_first_lesson_ends: 0\n"}) {
        EXPECT_THAT(lines.str(), testing::HasSubstr(line));
    }

    // The aims of the balance.
    SCOPED_TRACE(lines.str());
    EXPECT_THAT(report.FirstBossBattle(), testing::AllOf(testing::Ge(2), testing::Le(5)));
    EXPECT_THAT(report.Battles(), testing::AllOf(testing::Ge(15), testing::Le(40)));
    EXPECT_LE(report.MostBattlesForOnePurchase(), 3);
    // A longest wait of zero fails too, so mana has to run short at least once.
    EXPECT_THAT(report.LongestManaWait, testing::AllOf(testing::Gt(0), testing::Le(2.1f)));
}

TEST(Campaign, GoesBadlyWithoutSpendingOrWithoutRecipes) {
    // Each call plays a new game from the start, so the two habits cannot affect each other. The
    // checks inside are EXPECTs because ASSERT cannot be used in a function that returns a value.
    const auto locationsWon = [](const test::PlayerHabits& habits) {
        test::TestGame game;
        game.SetFrameRate(10);
        const test::CampaignReport report = test::PlayCampaign(game, habits, 15);
        EXPECT_EQ(report.Outcome, "gave up");
        return report.LocationsWon();
    };
    EXPECT_LE(locationsWon({.Spends = false}), 1);
    EXPECT_LE(locationsWon({.WildMagicOnly = true}), 2);
}

}  // namespace
}  // namespace game
