/*
 * Plays the game from its menu by tapping and clicking controls, and checks what each passage
 * between menu, battle and result leaves behind. Play and End wait for the state they lead to, so
 * a test can look at the screen straight after them. End needs the result screen, so a battle
 * first has to be given up or ended by a message. Effects are read from outside the battle:
 * controls, shown texts, the clock's scale, the analytics file and counts of living objects.
 */
#include <array>

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "playtest/menu_steps.hpp"

namespace game {
namespace {

using testing::HasSubstr;

class States : public testing::Test {
protected:
    void Play() {
        Game.Tap("Play");
        Game.RunTo<BattleState>();
    }

    void End() {
        Game.Tap("End");
        Game.RunTo<MenuState>();
    }

    // The file is read again on each call, so a check sees the events written up to that moment.
    std::string Analytics() const { return engine::ReadFile(Game.DataFolder() + "/analytics.jsonl"); }

    test::MenuGame Game;
    // Has to stay below Game: members are initialised in the order they are declared, and this one
    // asks Game for the service.
    LevelService& Levels = Game.Service<LevelService>();
};

TEST_F(States, LeavingABattleAsksFirstAndCountsAsALoss) {
    Play();
    EXPECT_FALSE(Game.FindControl("BattleTab"));
    EXPECT_FALSE(Game.FindControl("Play"));

    // Stay answers the question with no and leaves the settings open, so time still stands at 0
    // until Continue.
    for (const char* control : {"OpenSettings", "InBattle/Leave", "Stay"}) Game.Click(control);
    EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 0);
    Game.Click("Continue");
    EXPECT_TRUE(Game.State<BattleState>());

    LeaveBattle(Game);
    EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 1);
    EXPECT_TRUE(Game.Shows("Defeat"));
    EXPECT_THAT(Analytics(), HasSubstr(R"("level_result":false)"));

    End();
    EXPECT_FALSE(Game.Shows("Defeat"));
    EXPECT_TRUE(Game.FindControl("ShopTab"));
}

TEST_F(States, AWinIsReportedForTheLocationPlayedThoughTheNextIsSelected) {
    Play();
    // Looked up by id, not through the selection, which the next line moves on.
    const std::string name = Levels.LocationName(LocationId::First);
    Levels.UnlockDebugNextLocation();
    // Ends the level without a fight. The 15 given here comes back below as the room_number of the
    // finish event.
    Game.Service<Messenger>().Pub(EndLevelMessage{.LocationName = name, .Win = true, .CurrentLevelIndex = 15});
    Game.RunTo<EndBattleState>();
    EXPECT_TRUE(Game.Shows("Victory!"));

    const std::string named = R"("level_name":")" + name + '"';
    // Matched as plain text, so the order of the fields within params matters too.
    EXPECT_THAT(Analytics(), HasSubstr(R"("level_start","params":{"level_number":1,)" + named));
    EXPECT_THAT(Analytics(), HasSubstr(R"("level_finish","params":{"level_number":0,)" + named +
                                       R"(,"room_number":15,"level_result":true)"));
    End();
    EXPECT_TRUE(Game.Shows(Levels.LocationName(LocationId::Second)));
}

TEST_F(States, AnArrowTappedWithPlayNeverChangesTheLocationUnderTheBattle) {
    Levels.UnlockDebugNextLocation();
    // The arrow follows Play by 0 to 7 frames. Each round gives its battle up and returns to the
    // menu, where the next one starts.
    for (int frames = 0; frames < 8; ++frames) {
        SCOPED_TRACE(frames);
        Levels.SelectLocation(LocationId::First);
        // A position, taken before Play, can still be tapped when the control itself is no longer
        // there to be found.
        const engine::Vec2 arrow = Game.FindControl("Next").value().Position;
        Game.Tap("Play");
        Game.Step(frames);
        Game.Tap(arrow);
        Game.RunTo<BattleState>();
        // Gives a late change of location half a second to show itself.
        Game.Run(0.5f);
        EXPECT_EQ(Levels.CurrentLocation(), LocationId::First);
        LeaveBattle(Game);
        End();
    }
}

TEST_F(States, ATabTappedWithPlayLeavesTheBarAndThePageInStep) {
    const engine::Vec2 tab = Game.FindControl("StatsTab").value().Position;
    int battles = 0;
    // Frame by frame, from a tap that comes in time to stop Play to those that come too late.
    for (int frames = 6; battles < 3; ++frames) {
        // The loop counts battles, not tries, so this bound ends it if Play keeps losing to the
        // tab.
        ASSERT_LT(frames, 30);
        SCOPED_TRACE(frames);
        Game.Tap("Play");
        Game.Step(frames);
        Game.Tap(tab);
        Game.Run(1);
        if (Game.Battle()) {
            ++battles;
            // Proves that both outcomes occur: at 6 frames the tab must still have stopped Play.
            ASSERT_GT(frames, 6);
            EXPECT_FALSE(Game.FindControl("Damage/Buy"));
            LeaveBattle(Game);
            End();
            // Brings the menu back to the page that a stopped Play leaves open, so one check
            // serves both outcomes.
            Game.Click("StatsTab");
        }
        EXPECT_TRUE(Game.FindControl("Damage/Buy"));
        Game.Click("BattleTab");
    }
}

TEST_F(States, ClosingTheSettingsTakesTheirQuestionAway) {
    Play();
    // Both orders are tried, as either tap may be the one that takes effect first.
    for (const auto& taps : {std::array{"InBattle/Leave", "Continue"}, {"Continue", "InBattle/Leave"}}) {
        Game.Click("OpenSettings");
        for (const char* control : taps) Game.Tap(control);
        Game.Run(1);
        Game.Click("OpenSettings");
        EXPECT_FALSE(Game.FindControl("ConfirmLeave"));
        Game.Click("Continue");
    }
}

TEST_F(States, TheBookAndTheSettingsNeverOpenTogether) {
    Play();
    Game.Run(5);
    for (const auto& taps : {std::array{"OpenBook", "OpenSettings"}, {"OpenSettings", "OpenBook"}}) {
        for (const char* control : taps) Game.Tap(control);
        Game.Run(1);
        EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 0);
        // Either window may win, so the one that opened is closed by its own button. Had both
        // opened, closing one would leave the other's pause in force.
        Game.Click(Game.FindControl("Continue") ? "Continue" : "CloseBook");
        EXPECT_FALSE(Game.Shows("Paused"));
        EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 1);
    }
}

TEST_F(States, ABattleThatEndsUnderTheSettingsClosesThem) {
    Play();
    for (const char* control : {"OpenSettings", "InBattle/Leave"}) Game.Click(control);
    // The loss arrives while the settings hold the clock at 0, and the result must be reached all
    // the same.
    Game.Service<Messenger>().Pub(LooseGame{});
    Game.RunTo<EndBattleState>();
    Game.Run(0.5f);
    EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 1);
    EXPECT_TRUE(Game.FindControl("End"));
    Game.Click("OpenSettings");
    EXPECT_FALSE(Game.FindControl("Leave"));
}

TEST_F(States, ABattleThatCannotStartStaysBehindTheCurtain) {
    // An empty object stands in for the scene, so the battle state is entered but has no Level to
    // build a battle from.
    Game.Use<engine::Resources>().Override("scenes/BattleScene", "{}");
    Game.ExpectError("has no Level");
    Game.Tap("Play");
    Game.Run(3);
    EXPECT_TRUE(Game.State<BattleState>());
    EXPECT_FALSE(Game.Battle());
    EXPECT_TRUE(Game.Shows("Runewalk"));
    EXPECT_TRUE(Game.Shows("The battle could not start"));
    EXPECT_FALSE(Game.Shows("The game could not start"));
}

TEST_F(States, AResultThatCannotBeShownIsNamedOnTheCurtain) {
    Play();
    // Replaced only after Play, so that the battle starts as usual and the failure falls on its
    // result.
    Game.Use<engine::Resources>().Override("GameData/GUI/LootBoxMediator", "{}");
    Game.ExpectError("LootBoxMediator");
    for (const char* control : {"OpenSettings", "InBattle/Leave", "ConfirmLeave"}) Game.Click(control);
    Game.Run(2);
    EXPECT_TRUE(Game.State<EndBattleState>());
    EXPECT_TRUE(Game.Shows("The battle could not end"));
    EXPECT_TRUE(Game.Shows("LootBoxMediator"));
    EXPECT_NE(Game.Use<engine::ExitStatus>().Code(), 0);
}

TEST_F(States, BattleAfterBattleLeavesNothingBehind) {
    // Both counts are taken back in the menu, where one round should look like the next.
    const auto playRound = [&] {
        Play();
        LeaveBattle(Game);
        End();
        return std::pair(Game.Use<engine::Scenes>().ObjectCount(), Game.Service<Messenger>().CallbacksCount());
    };
    int advances = 0;
    Levels.OnSelectNextLevel.Add(&Levels, [&] { ++advances; });

    // The first round is the measure, not the untouched menu, so what is made once and kept does
    // not count as a leak.
    const auto afterFirst = playRound();
    playRound();
    EXPECT_EQ(playRound(), afterFirst);
    // One call for each of the three rounds; a listener doubled by an earlier battle could push
    // this higher.
    EXPECT_EQ(advances, 3);
}

TEST_F(States, TheGameCanBeClosedInAnyFrameOfABattlesStart) {
    // Four moments close to the tap and one long after it, each closed without leaving the battle
    // first.
    for (const int frames : {10, 12, 14, 16, 200}) {
        Game.Tap("Play");
        Game.Step(frames);
        Game.Restart();
        Game.RunTo<MenuState>();
    }
}

}  // namespace
}  // namespace game
