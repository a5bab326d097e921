/*
 * Tests that the tutorial can be finished whatever happens to the player on the way. The
 * parameterised tests quit or lose at each wait and in each room of a lesson, then let the
 * automatic player go on until the lesson is done. The others play to one delicate moment, disturb
 * it by a message, a tap, a drag or a direct change of the battle's data, and check that the
 * script neither hangs nor blocks the player. SaveAfter supplies the starting point, so a test
 * need not play through the earlier lessons itself.
 */
#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/tutorial/tutorial_game.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "game/windows/battle/battle_mediator.hpp"

namespace game {
namespace {

using test::Lesson;
using test::Lessons;
using test::SaveAfter;
using test::TutorialGame;

enum class Mishap { Quit, Lose };

struct Interruption {
    // Points into the global Lessons, which outlives the tests.
    const Lesson* Of;
    Mishap How;
};

std::vector<Interruption> Interruptions() {
    std::vector<Interruption> all;
    for (const Lesson& lesson : Lessons) {
        all.push_back({&lesson, Mishap::Quit});
        // Only lessons played in battle can be lost. With six lessons, four of them of this kind,
        // there are ten interruptions.
        if (lesson.Step.starts_with("TutorialCore")) all.push_back({&lesson, Mishap::Lose});
    }
    return all;
}

// Becomes part of the test's name, as in QuitTutorialCoreStep_1, so it must be unique and keep to
// letters, digits and underscores.
std::string NameOf(const Interruption& interruption) {
    return std::string(interruption.How == Mishap::Quit ? "Quit" : "Lose").append(interruption.Of->Step);
}

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << NameOf(interruption);
}

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well. After a defeat it returns once the End control is there, when the hand may no longer
// point at anything.
void Interrupt(TutorialGame& game, Mishap mishap) {
    game.Run(0.5f);
    if (mishap == Mishap::Quit) return game.Restart();
    game.Service<Messenger>().Pub(LooseGame{});
    ASSERT_TRUE(game.RunUntil([&] { return game.FindControl("End").has_value(); }));
    EXPECT_FALSE(game.Pointed());
}

bool IsInRoom(TutorialGame& game, int room) {
    // Null outside a battle, which counts as being in no room.
    GameAspect* battle = game.Battle();
    return battle && battle->LevelRoomsDatas.Get(battle->RoomsEntity()).RoomIndex == room;
}

class InterruptedLesson : public testing::TestWithParam<Interruption> {};

// A script waits for the player after one of its analytics steps, or before the first.
TEST_P(InterruptedLesson, IsCompletedAfterAll) {
    const auto [lesson, mishap] = GetParam();
    const std::string save = SaveAfter(lesson->After);
    // Runs once more than there are names, as 0 stands for the wait before the first: a lesson
    // with the single step ShowResist gets two passes. Each pass starts a new game from the same
    // save, so no interruption builds on another.
    for (size_t wait = 0; wait <= lesson->Names.size(); ++wait) {
        SCOPED_TRACE(wait == 0 ? "at its first wait" : "after " + lesson->Names[wait - 1]);
        TutorialGame game(save);
        if (wait > 0) {
            ASSERT_TRUE(game.PlayUntilSent(lesson->Names[wait - 1]));
        } else if (lesson->Step.starts_with("TutorialCore")) {
            // A battle lesson can only be lost once there is a battle. Other lessons are
            // interrupted soon after the start.
            ASSERT_TRUE(game.Player.PlayUntil([&] { return game.Battle() != nullptr; }));
        }
        ASSERT_NO_FATAL_FAILURE(Interrupt(game, mishap));
        ASSERT_TRUE(game.PlayUntilDone(lesson->Step));
        // Playing on to the end of the tutorial takes long, so only the last pass does it.
        if (wait == lesson->Names.size()) {
            EXPECT_TRUE(game.PlayUntilDone(test::TutorialSteps.back()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachWait, InterruptedLesson, testing::ValuesIn(Interruptions()),
                         [](const auto& test) { return NameOf(test.param); });

// A suite of its own, since a suite's parameters go to all its tests and this one must get battle
// lessons only.
class InterruptedWalk : public InterruptedLesson {};

// Between its steps a battle lesson waits for rooms.
TEST_P(InterruptedWalk, IsCompletedFromEveryRoom) {
    const Lesson& lesson = *GetParam().Of;
    const std::string save = SaveAfter(lesson.After);
    // The number of rooms is not fixed here: the loop ends when the lesson is completed before the
    // player is seen in the next room.
    for (int room = 1;; ++room) {
        SCOPED_TRACE(testing::Message() << "in room " << room);
        TutorialGame game(save);
        ASSERT_TRUE(game.Player.PlayUntil([&] { return game.IsDone(lesson.Step) || IsInRoom(game, room); }, 3600));
        if (game.IsDone(lesson.Step)) break;
        ASSERT_NO_FATAL_FAILURE(Interrupt(game, GetParam().How));
        ASSERT_TRUE(game.PlayUntilDone(lesson.Step));
    }
}

std::vector<Interruption> InterruptionsInBattle() {
    std::vector<Interruption> all = Interruptions();
    std::erase_if(all, [](const Interruption& one) { return !one.Of->Step.starts_with("TutorialCore"); });
    return all;
}

INSTANTIATE_TEST_SUITE_P(AtEachWait, InterruptedWalk, testing::ValuesIn(InterruptionsInBattle()),
                         [](const auto& test) { return NameOf(test.param); });

TEST(DeadEnds, APlayerWhoTapsAnythingWithinReachStillGetsThrough) {
    for (const uint64_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        TutorialGame game({}, {.Seed = seed}, {.TapEvery = 0.1f});
        engine::Random whim(seed);
        // This condition also acts. Whenever the player asks whether to stop, it taps a random
        // control with a chance of one in three, and repeats that until the draw fails. The
        // controls are read anew for each tap, because the last one may have changed them.
        const auto strayOrBeDone = [&] {
            while (whim.Range(0, 3) == 0) {
                const auto controls = game.Controls();
                if (!controls.empty()) game.Tap(controls[whim.Range(0, int(controls.size()))].Position);
            }
            return game.IsDone("TutorialCoreStep_5");
        };
        EXPECT_TRUE(game.Player.PlayUntil(strayOrBeDone, 3600)) << "last sent: " << game.Sent.back();
    }
}

TEST(DeadEnds, ALostFirstBattleLeavesOnlyPlay) {
    TutorialGame game;
    ASSERT_TRUE(game.PlayUntilSent("FireballFirstRune"));
    game.Service<Messenger>().Pub(LooseGame{});
    ASSERT_TRUE(game.PlayUntilPointed("Play"));
    EXPECT_THAT(game.Controls(), testing::ElementsAre(testing::Field(&engine::UiItem::Name, "Play")));
    EXPECT_THAT(test::StepsDone(game), testing::IsEmpty());
}

TEST(DeadEnds, ARuneThatCannotBePaidForIsAskedForAgain) {
    TutorialGame game;
    ASSERT_TRUE(game.PlayUntilPointed("Fire"));
    GameAspect& battle = *game.Battle();
    // Emptied behind the script's back while the hand already points at the rune, so the tap below
    // cannot be paid for and must not count as the lesson's first input.
    battle.Mana.Get(battle.PlayerEntity()).Value = 0;
    game.Step(2);
    game.Tap("Fire");
    game.Step(2);
    EXPECT_TRUE(game.FindControl("Fire"));
    EXPECT_FALSE(game.HasSent("FirstInputMainButton"));
    EXPECT_TRUE(game.PlayUntilSent("EndFirstRoom"));
}

TEST(DeadEnds, TheWakeUpLeavesADyingEnemyAloneAndARoomThatOpensDuringTheHintIsNotMissed) {
    TutorialGame game;
    ASSERT_TRUE(game.PlayUntilPointed("Cast"));
    game.Tap("Cast");
    game.Run(1.1f);
    GameAspect& battle = *game.Battle();
    const Entity enemy = battle.EnemyStatesIt.First();
    // Falls between the cast and the hint. If the script then woke this enemy regardless, its
    // state would no longer be Dead when the hint about mana shows.
    battle.RequestState(enemy, StateType::Dead);
    game.Run(0.6f);
    EXPECT_TRUE(game.Shows("cost mana"));
    EXPECT_EQ(battle.StateOf(enemy), StateType::Dead);

    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Behold"); }));
}

TEST(DeadEnds, TakingTheShieldsCardLeavesThePadFreeAndTheScriptInStep) {
    TutorialGame game(SaveAfter("TutorialMetaStep_2"));
    ASSERT_TRUE(game.Player.PlayUntil([&] { return IsInRoom(game, 5); }));
    ASSERT_TRUE(game.RunUntil([&] { return game.FindControl("BoonCard").has_value(); }));
    game.Tap("BoonCard");
    // Enemies mean that the room's fight is on, so the card has been dealt with before the player
    // takes over.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Battle()->AliveEnemiesIt.IsEmpty(); }));

    ASSERT_TRUE(game.PlayUntilSent("ShieldMainButton"));
    game.Run(2);
    EXPECT_TRUE(IsInRoom(game, 6));
    EXPECT_FALSE(game.Service<TouchInputService>().IsLockedInput());
    ASSERT_TRUE(game.PlayUntilSent("EndRoomAfterShield"));
    game.Run(0.5f);
    EXPECT_TRUE(game.Shows(GameConst::TutorialBoon1));
    EXPECT_TRUE(game.Shows(GameConst::TutorialBoon2));
}

TEST(DeadEnds, TheUniqueBoonsOfALostLessonDoNotTurnUpInTheNextBattle) {
    TutorialGame game(SaveAfter("TutorialMetaStep_2"));
    ASSERT_TRUE(game.PlayUntilSent("ShieldFirstRune"));
    game.Service<Messenger>().Pub(LooseGame{});
    // The boons are looked at only after the battle is gone, when nothing of the lost lesson may
    // remain selected.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Battle(); }));
    EXPECT_FALSE(game.Service<TutorialHub>().GetSelectedBoons());
}

TEST(DeadEnds, WithoutTheCoinsForTheRecipeTheShopLessonGoesOnAndTheBookLessonWaits) {
    TutorialGame game(SaveAfter("TutorialCoreStep_3"), {}, {.Spends = false});
    auto& wallet = game.Service<CurrencyService>();
    // The player is also told not to spend, so the empty wallet alone decides how the shop lesson
    // goes.
    wallet.TrySubtractResource(CurrencyType::Soft, wallet.GetResourceCount(CurrencyType::Soft));
    ASSERT_TRUE(game.PlayUntilDone("TutorialMetaStep_4"));
    EXPECT_FALSE(game.HasSent("MetaShopBuyHeal"));

    ASSERT_TRUE(game.Player.PlayUntil([&] { return game.Battle() && !game.Battle()->AliveEnemiesIt.IsEmpty(); }));
    EXPECT_TRUE(game.FindControl("OpenBook"));
    EXPECT_TRUE(game.FindControl("OpenSettings"));
    // The hand stays away, and the book and settings remain within reach, so waiting for coins
    // does not hold the player up.
    EXPECT_FALSE(game.Pointed());
}

TEST(DeadEnds, TheHealingSpellIsHeldInViewInAFullBook) {
    TutorialGame game(SaveAfter("TutorialMetaStep_4"), {}, {.Spends = false});
    // Pays towards every spell that has a recipe, so that the book fills up and its list is long
    // enough to scroll.
    for (const auto& [id, spell] : game.Service<PurchaseService>().AllPlayerSpellsMap()) {
        if (!spell->Recipe().empty()) game.Service<CurrencyService>().AddResource(spell->PriceType, 4);
    }
    ASSERT_TRUE(game.PlayUntilPointed("PeriodicHealingSpell"));
    game.Step(2);
    const engine::Vec2 row = game.Pointed()->WorldRect().Center();
    for (const float pull : {900.f, -900.f}) {
        // Starts from wherever the row is now but ends 900 above or below its first place, so the
        // second pull goes the opposite way even if the first moved the list.
        game.Drag(game.Pointed()->WorldRect().Center(), row + engine::Vec2(0, pull), 0.2f);
        game.Run(1);
        EXPECT_TRUE(game.FindControl("PeriodicHealingSpell")) << pull;
    }
    EXPECT_TRUE(game.PlayUntilDone("TutorialCoreStep_5"));
}

TEST(DeadEnds, ASecondTapThatLandsWhileTheScreenChangesDoesNoHarm) {
    // In turn, these would leave the shop's tab selected and the settings open, both under the shop lesson.
    const std::pair<const char*, const char*> taps[] = {{"Play", "ShopTab"}, {"End", "OpenSettings"}};
    TutorialGame game(SaveAfter("TutorialMetaStep_2"), {}, {.Spends = false});
    // At the usual 10 frames a second, two taps would be too far apart to hit the same change of
    // screen.
    game.SetFrameRate(60);
    for (const auto& [first, second] : taps) {
        // Both controls must be there before the first tap, as that tap may take the second one
        // away.
        ASSERT_TRUE(game.Player.PlayUntil([&] { return game.FindControl(first) && game.FindControl(second); }));
        game.Tap(first);
        game.Tap(second);
    }
    EXPECT_TRUE(game.PlayUntilDone("TutorialMetaStep_4"));
}

}  // namespace
}  // namespace game
