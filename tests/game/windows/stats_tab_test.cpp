/*
 * Buys player upgrades through the real menu and compares what the stats tab shows with what the
 * services hold. Each test gets a menu game of its own, fills the wallet directly through the
 * service, then clicks or taps named controls and reads the labels back from the stat's row.
 * Services and labels are checked separately, because a purchase reaches the wallet before it
 * reaches the row.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/windows/stats/player_upgrade_mediator.hpp"
#include "playtest/test_game.hpp"

namespace game {
namespace {

class StatsTabTest : public testing::Test {
protected:
    PlayerUpgradeService& Stats() { return game.Service<PlayerUpgradeService>(); }
    CurrencyService& Wallet() { return game.Service<CurrencyService>(); }
    PlayerUpgradePlankView& Row(StatType stat) { return *game.Window<PlayerUpgradeMediator>().GetUpgradePlank(stat); }
    std::string Text(StatType stat, std::string_view path) {
        return Row(stat).GetObject().Find(path)->GetComponent<engine::Text>().GetText();
    }

    test::MenuGame game;
};

TEST_F(StatsTabTest, ALevelIsBoughtOnlyWithEnoughCoinsAndShownWhenItsIconLands) {
    game.Click("StatsTab");
    for (const StatType stat : {StatType::Damage, StatType::HealthPoints, StatType::ManaRegen}) {
        const std::string buy = engine::EnumName(stat) + "/Buy";
        SCOPED_TRACE(buy);
        const int cost = int(Stats().GetStatCost(stat));
        const std::string price = fmt::format(R"(<sprite="Coin", index=0> {})", cost);

        // One coin short. This counts on an empty wallet, which later rounds get because the
        // purchase below leaves 0 coins.
        Wallet().AddResource(CurrencyType::Soft, cost - 1);
        game.Click(buy);
        EXPECT_EQ(Text(stat, "Buy/Label"), "<color=#FF0000FF>" + price);
        EXPECT_EQ(Stats().GetStatLevel(stat), 1);

        Wallet().AddResource(CurrencyType::Soft, 1);
        // The label is read again only after leaving the tab and returning, so the check does not
        // ask an open tab to notice new coins.
        game.Click("BattleTab");
        game.Click("StatsTab");
        EXPECT_EQ(Text(stat, "Buy/Label"), "<color=#FFFFFFFF>" + price);
        const std::string value = Text(stat, "Current");

        game.Tap(buy);
        // After 0.3 seconds the coins are gone but the row still shows the old level; it must
        // change within the next second.
        game.Run(0.3f);
        EXPECT_EQ(Wallet().GetResourceCount(CurrencyType::Soft), 0);
        EXPECT_EQ(Text(stat, "Level"), "LVL.1");
        game.Run(1);
        EXPECT_EQ(Text(stat, "Level"), "LVL.2");
        EXPECT_NE(Text(stat, "Current"), value);
    }
}

TEST_F(StatsTabTest, TheLastLevelOfManaRegenerationIsAPercentageWithNothingLeftToBuy) {
    constexpr StatType Stat = StatType::ManaRegen;
    Wallet().AddResource(CurrencyType::Soft, 1'000'000);
    while (Stats().TryUpgradeStat(Stat)) continue;
    // What the last upgrade left over, so that a charge made at the top level would show as a
    // difference.
    const int coins = Wallet().GetResourceCount(CurrencyType::Soft);

    game.Click("StatsTab");
    game.Click("ManaRegen/Buy");
    EXPECT_EQ(Wallet().GetResourceCount(CurrencyType::Soft), coins);
    EXPECT_EQ(Text(Stat, "Current"), fmt::format("<color=#FFF600>{:.0f}%", Stats().GetStatPercentManaValue(Stat)));
    EXPECT_EQ(Text(Stat, "Added"), "");
    EXPECT_EQ(Text(Stat, "Buy/Label"), "<color=#FFFFFFFF>Max Level");
}

TEST_F(StatsTabTest, AGainHasAtMostTwoDecimals) {
    // 0.256 is rounded to 0.26, while 10 and 12.5 get no trailing zeros.
    const std::pair<float, std::string> gains[] = {{10, "+10"}, {12.5f, "+12.5"}, {0.256f, "+0.26"}};
    for (const auto& [gain, text] : gains) {
        Row(StatType::Damage).UpdateView({.AddedValue = gain});
        EXPECT_EQ(Text(StatType::Damage, "Added"), "<color=#00FF00>" + text);
    }
}

}  // namespace
}  // namespace game
