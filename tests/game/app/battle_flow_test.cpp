/*
 * Plays battles from the menu to their result and checks what remains of them. An automatic player
 * fights until a condition holds, then ExpectOutcome reads the result screen, returns to the menu
 * and restarts the game. Coins, level progress and analytics are compared after that restart, so
 * they must have been stored and not just held in memory. The last test repeats battles and counts
 * the objects and subscriptions that stay behind.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/scene/scenes.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/battle_game.hpp"
#include "playtest/menu_steps.hpp"

namespace game {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Whole battles, played by touch from Play to the result and back.
class BattleFlow : public testing::Test {
protected:
    BattleFlow() { Game.SetFrameRate(30); }

    bool IsOver() const { return Game.State<EndBattleState>() != nullptr; }
    int Coins() const { return Game.Service<CurrencyService>().GetResourceCount(CurrencyType::Soft); }
    // Battle() is dereferenced unchecked, so callers test it first or have just started a fight.
    int RoomsCleared() const { return Game.Battle()->LevelRoomsDatas.Get(Game.Battle()->RoomsEntity()).RoomIndex; }

    // Presses End, and starts the game anew so that only what was saved is left.
    void EndAndRestart() {
        Game.Tap("End");
        Game.RunTo<MenuState>();
        Game.Restart();
        Game.RunTo<MenuState>();
    }

    // Reads the result of a battle in the first location, then the save and the analytics that it left.
    void ExpectOutcome(bool isWon, int room, int coinsBefore) {
        Game.RunTo<EndBattleState>();
        Game.Run(2);
        // Kept from before the restart, to be compared with the balance that the save gives back.
        const int coins = Coins();
        EXPECT_GT(coins, coinsBefore);
        EXPECT_EQ(Game.Shows("Victory"), isWon);
        EXPECT_EQ(Game.Shows("Defeat"), !isWon);
        EXPECT_TRUE(Game.Shows(Location));
        EXPECT_TRUE(Game.Shows("Current Room: " + std::to_string(room)));
        // The screen shows the gain and not the balance: 100 coins before and 130 after must read
        // "x30".
        EXPECT_TRUE(Game.Shows("x" + std::to_string(coins - coinsBefore)));

        EndAndRestart();
        const auto& levels = Game.Service<LevelService>();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(levels.GetLevelStatus(LocationId::First, 0),
                  isWon ? CompletionState::Complete : CompletionState::InProgress);
        EXPECT_EQ(levels.CurrentLocation(), isWon ? LocationId::Second : LocationId::First);
        if (!isWon) {
            EXPECT_EQ(levels.CurrentLevelMaxProgress(), room);
        }

        const json start = {{"level_number", 1}, {"level_name", Location}, {"count", 1}};
        const json finish = {{"level_number", 0},
                             {"level_name", Location},
                             {"room_number", room},
                             {"level_result", isWon},
                             {"count", 1}};
        // ElementsAre with one entry also fails when the event was reported twice.
        EXPECT_THAT(Reported("level_start"), ElementsAre(start));
        EXPECT_THAT(Reported("level_finish"), ElementsAre(finish));
    }

    // The file holds one JSON object per line. The result has the params of the matching lines in
    // the order they were written.
    std::vector<json> Reported(const std::string& event) const {
        std::istringstream file(engine::ReadFile(Game.Use<engine::Analytics>().File()));
        std::vector<json> found;
        for (std::string text; std::getline(file, text);) {
            const json line = json::parse(text);
            if (line["event"] == event) found.push_back(line["params"]);
        }
        return found;
    }

    // Player and Location are initialized from Game, so it has to stay declared before them.
    test::BattleGame Game;
    test::AutoPlayer Player{Game};
    const std::string Location = Game.Service<LevelService>().LocationName(LocationId::First);
};

TEST_F(BattleFlow, AWinCompletesTheLevelAndOpensTheNextLocation) {
    Game.Learn({SpellId::FireBall, SpellId::WaterBubbles, SpellId::PeriodicHealingSpell});
    Game.Service<CurrencyService>().AddResource(CurrencyType::Soft, 5000);
    for (int i = 0; i < 8; ++i) {
        for (const StatType stat : {StatType::Damage, StatType::HealthPoints}) {
            Game.Service<PlayerUpgradeService>().TryUpgradeStat(stat);
        }
    }
    // Taken after the upgrades, since ExpectOutcome demands more coins than this at the end.
    const int coins = Coins();
    // Read before the battle, because a win moves the current location on and CurrentLevel would
    // then describe another level.
    const int rooms = int(Game.Service<LevelService>().CurrentLevel().RoomsList.size());

    ASSERT_TRUE(Player.PlayUntil([&] { return IsOver(); }));
    ExpectOutcome(true, rooms, coins);
    // ExpectOutcome has restarted the game by now, so the recipe must have come from the save.
    EXPECT_TRUE(Game.Service<PurchaseService>().PurchasedSpellsLevels().contains(SpellId::ArmorPearceSpell))
        << "the recipe found on the way";
}

TEST_F(BattleFlow, ADefeatKeepsTheCoinsAndTheProgress) {
    const int coins = Coins();
    int room = 0;
    // Far too slow to live.
    test::AutoPlayer dawdler(Game, 2);
    ASSERT_TRUE(dawdler.PlayUntil([&] {
        // The count can be read only while there is a battle, so the last value seen is kept for
        // the result screen.
        if (Game.Battle()) room = RoomsCleared();
        return IsOver();
    }));
    ExpectOutcome(false, room, coins);
}

TEST_F(BattleFlow, LeavingCountsAsADefeat) {
    const int coins = Coins();
    ASSERT_TRUE(Player.PlayUntil([&] { return Game.Battle() && RoomsCleared() == 2; }));
    LeaveBattle(Game);
    // Checked before the result is read: leaving must bring the clock back to normal speed.
    EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 1);
    ExpectOutcome(false, 2, coins);
}

TEST_F(BattleFlow, BattlesFollowOneAnotherAndLeaveNothingBehind) {
    std::vector<std::pair<size_t, int>> leftovers;
    for (int battle = 0; battle < 3; ++battle) {
        Game.StartFight();
        ASSERT_TRUE(Player.PlayUntil([&] { return RoomsCleared() == 1; }, 60));
        // In the middle of the walk to a boon room, with the pad locked.
        LeaveBattle(Game);
        Game.Click("End");
        Game.RunTo<MenuState>();
        Game.Run(3);
        // Published in the menu, where a handler left over from the battle would still be called
        // and touch what is gone.
        Game.Service<Messenger>().Pub(CloseBoonWindow{});
        leftovers.emplace_back(Game.Use<engine::Scenes>().ObjectCount(), Game.Service<Messenger>().CallbacksCount());
    }
    // The first battle may create things once that then stay for good, so only the second and
    // third are compared. Growth between those two means that each battle leaves something.
    EXPECT_EQ(leftovers[1], leftovers[2]);
}

}  // namespace
}  // namespace game
