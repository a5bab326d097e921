/*
 * Plays one long session by simulated taps and drags: it earns coins in battles, spends them on
 * stats, chests and a spell, then restarts to see that the progress stays and the damage has
 * grown. The helpers build on each other: opening a chest first earns its price, and earning
 * repeats whole battles. They start from the menu, except the one that finishes a battle, and
 * results are read from the game's services.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/data/messages.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/notification_ui.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/test_game.hpp"

namespace game {
namespace {

// A player's way through the menus. It reads what it likes, but changes the game by touch alone.
class JourneyTest : public testing::Test, public engine::Tracked {
protected:
    PurchaseService& Spells() { return game.Service<PurchaseService>(); }
    int Count(CurrencyType currency) { return game.Service<CurrencyService>().GetResourceCount(currency); }
    bool IsSpellsTabBadged() {
        engine::Object& tab = *game.Window<MenuTabsMediator>().GetObject().Find("SpellsTab");
        return tab.FindInChildren<NotificationUi>()->IsActivateNotification();
    }

    // Going by way of the battle tab makes the second tap a real change of tab even when the
    // wanted one was already open.
    void GoTo(std::string_view tab) {
        game.Click("BattleTab");
        game.Click(tab);
    }

    // An assertion that fails in a helper leaves only that helper; the test that called it runs
    // on.
    void FinishBattle() {
        ASSERT_TRUE(player.PlayUntil([&] { return game.State<MenuState>() != nullptr; }));
        game.RunTo<MenuState>();
    }
    void StartBattle() {
        game.Click("BattleTab");
        game.Click("Play");
        game.RunTo<BattleState>();
    }
    void Earn(int coins) {
        // The target is a balance, not a gain: with 150 coins of 200 it plays until 200 are held,
        // with 200 it plays nothing. Ten battles that still fall short are a failure.
        for (int battles = 0; Count(CurrencyType::Soft) < coins; ++battles) {
            ASSERT_LT(battles, 10) << "battles pay too little";
            StartBattle();
            FinishBattle();
        }
    }

    // What one fire rune takes from the first enemy, in the first location.
    float FirstBlow() {
        // Both measurements must meet the same location, whichever one the menu has selected. The
        // battle is left running, so a caller that wants the menu again has to finish it.
        game.Click("BattleTab");
        while (!game.Shows("Whispering Wood")) game.Click("Previous");
        StartBattle();
        GameAspect& battle = *game.Battle();
        EXPECT_TRUE(game.RunUntil([&] { return !battle.AliveEnemiesIt.IsEmpty(); }));
        // Held by reference, so that the wait below sees the blow land; a fall from 50 to 38 would
        // return 12.
        const Health& health = battle.Health.Get(battle.AliveEnemiesIt.First());
        game.Click("Fire");
        game.Tap("Cast");
        EXPECT_TRUE(game.RunUntil([&] { return health.Value < health.MaxValue; }));
        return health.MaxValue - health.Value;
    }

    void OpenChest(LootBoxType type) {
        Earn(std::ranges::find(Spells().ShopLootBoxList(), type, &LootBoxDTO::LootBoxType)->PriceValue);
        GoTo("ShopTab");
        game.Click(engine::EnumName(type) + "/Buy");
        for (const char* control : {"Open", "Collect"}) {
            ASSERT_TRUE(game.RunUntil([&] { return game.FindControl(control).has_value(); }));
            game.Click(control);
        }
        game.Run(1);
    }

    // Drags the list from its top until the control is in reach.
    void ScrollTo(std::string_view control) {
        // Four quick drags reach the top and the pause lets the list settle; then up to 20 slower
        // ones, of 500 units each, go the other way.
        for (int i = 0; i < 4; ++i) game.Drag({540, 1500}, {540, 300}, 0.1f);
        game.Run(2);
        for (int i = 0; i < 20 && !game.FindControl(control); ++i) {
            game.Drag({540, 700}, {540, 1200}, 1);
            game.Run(1);
        }
    }

    auto Progress() {
        std::vector<int> figures{Count(CurrencyType::Soft)};
        for (const StatType stat : Stats) figures.push_back(game.Service<PlayerUpgradeService>().GetStatLevel(stat));
        for (const auto& [id, spell] : Spells().AllPlayerSpellsMap()) {
            figures.push_back(Spells().GetSpellCurrentPurchaseState(id).Level);
            figures.push_back(Count(spell->PriceType));
        }
        return figures;
    }

    static constexpr StatType Stats[] = {StatType::Damage, StatType::HealthPoints, StatType::ManaRegen};

    test::MenuGame game;
    test::AutoPlayer player{game};
};

TEST_F(JourneyTest, CoinsBuyStatsASpellAndChestsThatLastAndTellInBattle) {
    const float firstBlow = FirstBlow();
    FinishBattle();
    Earn(200);

    GoTo("StatsTab");
    for (const StatType stat : Stats) {
        game.Click(engine::EnumName(stat) + "/Buy");
        game.Run(1);
        EXPECT_EQ(game.Service<PlayerUpgradeService>().GetStatLevel(stat), 2);
    }

    constexpr SpellId Spell = SpellId::PeriodicHealingSpell;
    const auto isRowBadged = [&] {
        auto& row = *game.Use<engine::Scenes>().Root().Find("SpellUpgradeMediator/PeriodicHealingSpell");
        return row.FindInChildren<NotificationUi>()->IsActivateNotification();
    };
    GoTo("ShopTab");
    game.Click("SelfHealingRecipe/Buy");
    EXPECT_TRUE(game.Shows("Purchased"));
    EXPECT_TRUE(IsSpellsTabBadged());

    int previewCasts = 0;
    game.Service<Messenger>().Sub<SpellViewStruct>(this, [&](const SpellViewStruct&) { ++previewCasts; });
    GoTo("SpellsTab");
    EXPECT_TRUE(isRowBadged());
    ScrollTo("PeriodicHealingSpell");
    game.Click("PeriodicHealingSpell");
    game.Run(3);
    EXPECT_GE(previewCasts, 2);
    game.Click("Page/Close");
    EXPECT_FALSE(isRowBadged());

    OpenChest(LootBoxType::RARE);
    // At least one epic chest is opened even if the rare one gave enough recipes; a thirteenth
    // pass fails the test.
    for (int chests = 0;
         chests == 0 || Count(CurrencyType::SelfHealingRecipe) < Spells().GetSpellPrice(Spell).Recipes;) {
        ASSERT_LT(chests++, 12) << "chests never hold the recipe";
        OpenChest(LootBoxType::EPIC);
    }
    // Chests cost coins too, so the spell's price is gathered only once enough recipes are held.
    Earn(Spells().GetSpellPrice(Spell).Soft);
    GoTo("SpellsTab");
    ScrollTo("PeriodicHealingSpell/Buy");
    game.Click("PeriodicHealingSpell/Buy");
    EXPECT_EQ(Spells().GetSpellCurrentPurchaseState(Spell).Level, 2);

    const auto progress = Progress();
    game.Restart();
    game.RunTo<MenuState>();
    EXPECT_EQ(Progress(), progress);
    // Damage was raised to level 2, so the same rune must now take more than it did at the start.
    EXPECT_GT(FirstBlow(), firstBlow);
}

}  // namespace
}  // namespace game
