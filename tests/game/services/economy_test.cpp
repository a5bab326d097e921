/*
 * Checks the money side of the game: the wallet's balances, the shop that turns recipes and coins
 * into spells, and the upgrades of the player's stats. The shop and the stats both pay from the
 * one wallet, and an add to the wallet can itself unlock a spell. Tests act through the services,
 * then compare balances, the order of the events noted in _heard, and the stored save. Expected
 * prices come from the small game data in the base fixture, so the numbers here and there must
 * change together.
 */
#include <climits>
#include <set>

#include <fmt/core.h>

#include "game/services/saved_services.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CurrencyType;
using enum SpellPurchaseState;

class Economy : public SavedServices {
protected:
    // Looked up at each call because Restart builds new services; a reference kept from before it
    // would dangle.
    CurrencyService& Wallet() const { return Get<CurrencyService>(); }
    PurchaseService& Shop() const { return Get<PurchaseService>(); }
    PlayerUpgradeService& Stats() const { return Get<PlayerUpgradeService>(); }
    int Balance(CurrencyType type) const { return Wallet().GetResourceCount(type); }

    // From now on notes every change of a balance and every spell bought.
    void Listen() {
        // Makes a listener that writes lines such as "Soft = 5" for a new balance and "Soft - 5"
        // for a payment. A restart replaces the wallet and the shop, so Listen has to be called
        // again after it.
        const auto note = [this](const char* what) {
            return [this, what](CurrencyType type, int value) {
                _heard.push_back(fmt::format("{} {} {}", engine::EnumName(type), what, value));
            };
        };
        Wallet().OnValueSubtracted.Add(&_listener, note("-"));
        Wallet().OnValueChanged.Add(&_listener, note("="));
        Shop().OnPurchaseSpell.Add(&_listener, [this](const SpellDTO&) { _heard.push_back("unlocked"); });
        Shop().OnUpgradeSpell.Add(&_listener, [this](const SpellDTO&) { _heard.push_back("upgraded"); });
    }

    std::vector<std::string> _heard;
};

TEST_F(Economy, TheWalletRefusesWhatItCannotDoAndStopsAtTheLargestBalance) {
    Listen();
    EXPECT_FALSE(Wallet().AddResource(Soft, -1));
    EXPECT_FALSE(Wallet().TrySubtractResource(Soft, 0));
    EXPECT_TRUE(Wallet().AddResource(Soft, 5));
    EXPECT_FALSE(Wallet().TrySubtractResource(Soft, 6));
    EXPECT_FALSE(Wallet().TrySubtractResource(Soft, -1));
    EXPECT_TRUE(Wallet().TrySubtractResource(Soft, 5));
    // The four refused calls leave no line at all, and a payment is announced before the balance
    // that results from it.
    EXPECT_THAT(_heard, ElementsAre("Soft = 5", "Soft - 5", "Soft = 0"));

    Wallet().AddResource(Hard, INT_MAX - 1);
    // A plain sum would overflow int here; the balance stops at INT_MAX instead.
    Wallet().AddResource(Hard, INT_MAX);
    EXPECT_EQ(Balance(Hard), INT_MAX);

    std::vector<std::string> sounds;
    for (const auto& sound : _engine.Host().Sounds()) sounds.push_back(sound.Name);
    // Gaining and spending Soft make one sound each. The refused calls and the two adds of Hard
    // add none.
    EXPECT_THAT(sounds, ElementsAre("coin_collect", "coin_lost"));
}

TEST_F(Economy, TheWalletSavesOnlyWhenAsked) {
    Wallet().AddResource(Soft, 7, false);
    EXPECT_THAT(Stored().CurrencyMap, IsEmpty());
    // A saving call writes the whole balance, including the 7 that were not saved before: 7 - 2 =
    // 5. The last subtraction leaves 4 in memory, so the 5 after the restart comes from the store.
    Wallet().TrySubtractResource(Soft, 2, true);
    Wallet().TrySubtractResource(Soft, 1, false);
    Restart();
    EXPECT_EQ(Balance(Soft), 5);
}

TEST_F(Economy, CoinsWithNoPlaceFlyFromTheMiddleOfTheScreen) {
    std::vector<engine::Vec3> starts;
    Wallet().OnValueWithPayloadAdded.Add(&_listener, [&](CurrencyType, int, engine::Vec3 start, bool fly, bool) {
        if (fly) starts.push_back(start);
    });
    Wallet().AddResource(Soft, 1, true, {3, 4, 0}, true);
    // No start point is given for the bought currency, so it flies from (540, 960), half the width
    // and height of the test's screen.
    Shop().PurchaseCurrency({Hard, 1}, {Soft, 1});
    EXPECT_THAT(starts, ElementsAre(engine::Vec3(3, 4, 0), engine::Vec3(540, 960, 0)));
}

TEST_F(Economy, ASpellUnlocksInsideTheAddThatCompletesItsRecipes) {
    // Air is marked as available on start in the data. Water joins the list further down, once
    // WaterFall, whose recipe needs it, is owned.
    EXPECT_THAT(Shop().GetAvailableElements(), ElementsAre(ElementType::Fire, ElementType::Air));
    // 2.5 rounds to the even 2.
    EXPECT_EQ(Shop().GetSpellPrice(SpellId::WaterFall), (SpellPrice{0, 2}));
    Listen();
    Wallet().AddResource(WaterFallRecipe, 1);
    EXPECT_EQ(Shop().GetSpellCurrentPurchaseState(SpellId::WaterFall), (SpellStatus{Unavailable, 0}));
    EXPECT_FALSE(Shop().CheckFromPurchasedSpell(WaterFallRecipe));
    Wallet().AddResource(WaterFallRecipe, 1);
    // The second add completes the price of 2, and the purchase runs before that add announces its
    // own change. Listeners therefore never hear "WaterFallRecipe = 2", and the add's own line
    // comes last with the balance already back at 0. The coin price of zero is announced as well,
    // although TrySubtractResource refuses a zero.
    EXPECT_THAT(_heard, ElementsAre("WaterFallRecipe = 1", "WaterFallRecipe - 2", "WaterFallRecipe = 0", "Soft - 0",
                                    "Soft = 0", "unlocked", "WaterFallRecipe = 0"));

    Restart();
    EXPECT_TRUE(Shop().CheckFromPurchasedSpell(WaterFallRecipe));
    EXPECT_EQ(Shop().GetAvailableSpells().begin()->first->Id, SpellId::WaterFall);
    EXPECT_THAT(Shop().GetAvailableElements(), ElementsAre(ElementType::Fire, ElementType::Water, ElementType::Air));
}

TEST_F(Economy, AnUnlockPriceRoundsAHalfToTheEvenNeighbour) {
    // The unlock amounts are 2.5 for a rare spell and 3.5 for a common one.
    for (const auto& [spell, recipe, price] :
         {std::tuple{SpellId::WaterFall, WaterFallRecipe, 2}, {SpellId::WaterBubbles, WaterBubblesRecipe, 4}}) {
        EXPECT_EQ(Shop().GetSpellPrice(spell), (SpellPrice{0, price}));
        // One recipe short of the price must not unlock the spell; the next one must, and it
        // leaves nothing over.
        Wallet().AddResource(recipe, price - 1);
        EXPECT_FALSE(Shop().CheckFromPurchasedSpell(recipe)) << price;
        Wallet().AddResource(recipe, 1);
        EXPECT_TRUE(Shop().CheckFromPurchasedSpell(recipe)) << price;
        EXPECT_EQ(Balance(recipe), 0);
    }
}

TEST_F(Economy, TheShopSellsRecipesAndTheSurplusBuysNoUpgradeByItself) {
    Wallet().AddResource(Soft, 99);
    // One coin short, so neither side of the trade happens.
    Shop().PurchaseCurrency({WaterFallRecipe, 5}, {Soft, 100});
    EXPECT_EQ(Balance(WaterFallRecipe), 0);

    // Both amounts are cut, not rounded: 5 recipes for 40 coins, which leaves 99 - 40 = 59. The
    // unlock takes 2 recipes and the later add brings 1, so 5 - 2 + 1 = 4 remain. Level 2 is
    // affordable by then but waits for an explicit purchase.
    Shop().PurchaseCurrency({WaterFallRecipe, 5.9f}, {Soft, 40.9f});
    Wallet().AddResource(WaterFallRecipe, 1);
    EXPECT_EQ(Balance(Soft), 59);
    EXPECT_EQ(Balance(WaterFallRecipe), 4);
    EXPECT_EQ(Shop().GetSpellCurrentPurchaseState(SpellId::WaterFall), (SpellStatus{CanBePurchased, 1}));
}

TEST_F(Economy, AnUpgradeTakesBothPricesOrNeitherAndNothingAtTheTop) {
    struct Case {
        int Level, Soft, Recipes;
        SpellPurchaseState State;
        int LevelAfter, SoftAfter, RecipesAfter;
    };
    // Prices grow with the level. Level 1 costs 150 coins and 1.5 recipes cut to 1; level 2 costs
    // 300 coins and 3 recipes, so 301 and 4 leave 1 and 1. The first two cases lack one coin or
    // one recipe and must lose nothing of the other currency. Level 3 is the top.
    for (const Case& c : {Case{1, 149, 9, DoNoEnoughMoney, 1, 149, 9}, Case{2, 999, 2, DoNoEnoughMoney, 2, 999, 2},
                          Case{1, 150, 1, CanBePurchased, 2, 0, 0}, Case{2, 301, 4, CanBePurchased, 3, 1, 1},
                          Case{3, 999, 9, ReachedMaxLevel, 3, 999, 9}}) {
        Restart(fmt::format(R"({{"CurrencyMap": {{"Soft": {}, "FireBallRecipe": {}}},
                                 "PurchasedSpellsLevels": {{"FireBall": {}}}}})",
                            c.Soft, c.Recipes, c.Level));
        SCOPED_TRACE(testing::Message() << "level " << c.Level << " with " << c.Soft << " coins");
        // The notes outlive a restart, so those of the previous case have to go before the count
        // below.
        _heard.clear();
        Listen();
        EXPECT_EQ(Shop().GetSpellCurrentPurchaseState(SpellId::FireBall), (SpellStatus{c.State, c.Level}));
        Shop().PurchaseSpell(SpellId::FireBall);
        EXPECT_EQ(std::ranges::count(_heard, "upgraded"), c.LevelAfter - c.Level);
        EXPECT_EQ(Balance(Soft), c.SoftAfter);
        EXPECT_EQ(Balance(FireBallRecipe), c.RecipesAfter);
        EXPECT_EQ(Stored().CurrencyMap[Soft], c.SoftAfter);
        EXPECT_EQ(Stored().PurchasedSpellsLevels[SpellId::FireBall], c.LevelAfter);
    }
}

TEST_F(Economy, APriceIsPaidInFullOrNotAtAll) {
    struct Case {
        // An edit of the game data: the fireball's next level costs 150 coins and 1 recipe.
        std::string_view Was, Is;
        int Soft, Recipes;
        SpellPurchaseState State;
    };
    // With the recipe part priced in Soft as well, the two parts add up to 151 coins: 150 would
    // cover either part alone but not both. In the last case the coin price is negative, and the
    // purchase is refused rather than paying coins out.
    for (const Case& c :
         {Case{R"("PriceType": 101)", R"("PriceType": "Soft")", 150, 0, DoNoEnoughMoney},
          Case{R"("PriceType": 101)", R"("PriceType": "Soft")", 151, 0, CanBePurchased},
          Case{R"("SoftUpgradeLvlCoeff": 150)", R"("SoftUpgradeLvlCoeff": -150)", 0, 1, DoNoEnoughMoney}}) {
        SCOPED_TRACE(testing::Message() << c.Is << " with " << c.Soft << " coins");
        // Starts from the unedited data each time, so edits do not pile up. If the text to replace
        // is not found, replace throws std::out_of_range and the case cannot pass on unedited
        // data.
        _gameData = Data;
        _gameData.replace(_gameData.find(c.Was), c.Was.size(), c.Is);
        // Both stats are listed because a save that lacks one is rewritten at start-up, which
        // would break the exact comparison with the stored text below.
        const std::string save = fmt::format(R"({{"CurrencyMap": {{"Soft": {}, "FireBallRecipe": {}}},
            "UpgradedPlayerStats": {{"HealthPoints": 1, "ManaRegen": 1}}}})",
                                             c.Soft, c.Recipes);
        Restart(save);
        _heard.clear();
        Listen();
        EXPECT_EQ(Shop().GetSpellCurrentPurchaseState(SpellId::FireBall), (SpellStatus{c.State, 1}));
        Shop().PurchaseSpell(SpellId::FireBall);
        if (c.State == CanBePurchased) {
            EXPECT_EQ(Balance(Soft), 0);
            EXPECT_EQ(Stored().PurchasedSpellsLevels[SpellId::FireBall], 2);
        } else {
            EXPECT_THAT(_heard, IsEmpty());
            EXPECT_EQ(StoredText(), save);
        }
    }
}

TEST_F(Economy, OnlyPlayerSpellsBelowTheirTopLevelWantMore) {
    // The data also has an enemy entry for the fireball; the lookup must return the player's one.
    EXPECT_EQ(Shop().GetSpellDto(SpellId::FireBall).AvailableType, AvailableType::FromStart);
    // An enemy's spell has no player entry, so this lookup throws while the two queries after it
    // answer calmly.
    EXPECT_THROW(Shop().GetSpellDto(SpellId::MassHealing), std::out_of_range);
    EXPECT_FALSE(Shop().NeedMoreRecipesForSpell(SpellId::MassHealing));
    EXPECT_EQ(Shop().CheckSpellCanBePurchased(SpellId::MassHealing), (SpellStatus{Unavailable, 0}));
    EXPECT_THAT(Shop().GetCoreRecipesToUnlock(), ElementsAre(&Shop().GetSpellDto(SpellId::WaterFall)));

    // Two recipes pay for the unlock and one is left for the upgrade below.
    Wallet().AddResource(WaterFallRecipe, 3);
    std::set<SpellId> drawnFirst;
    // The order is drawn at random, and twenty draws are enough to see both owned spells in front.
    for (int i = 0; i < 20; ++i) drawnFirst.insert(Shop().GetSpellToLevelUp().begin()->first->Id);
    EXPECT_EQ(drawnFirst.size(), 2u);

    // A None among its actions is no level.
    Wallet().AddResource(Soft, 10);
    Shop().PurchaseSpell(SpellId::WaterFall);
    EXPECT_THAT(Shop().GetCoreRecipesToUnlock(), IsEmpty());
    EXPECT_THAT(Shop().GetSpellToLevelUp(), ElementsAre(testing::Pair(&Shop().GetSpellDto(SpellId::FireBall), 1)));
}

TEST_F(Economy, OffersAndSpellsAreMatchedByTheirRecipeCurrency) {
    EXPECT_EQ(Shop().GetSpellNameForCurrency(WaterFallRecipe), "Wave");
    // The shop may sell a currency that no spell is paid in.
    EXPECT_EQ(Shop().GetSpellNameForCurrency(Soft), "");
    EXPECT_FALSE(Shop().CheckFromPurchasedSpell(Soft));
    // The text comes from the shop's offer for the spell's recipe; without an offer it is empty.
    EXPECT_EQ(Shop().GetUnlockLevelForSpellPlank(SpellId::WaterFall), "Soon");
    EXPECT_EQ(Shop().GetUnlockLevelForSpellPlank(SpellId::FireBall), "");
}

TEST_F(Economy, AFavouriteIsToggledAndSaved) {
    // The fireball is toggled twice and so ends up off the list.
    for (const SpellId id : {SpellId::FireBall, SpellId::WaterFall, SpellId::FireBall}) Shop().SaveFavoriteList(id);
    Restart();
    EXPECT_THAT(Shop().FavoriteSpellList(), ElementsAre(SpellId::WaterFall));
}

TEST_F(Economy, AStatCostsMoreWithEachLevelUpToItsMaximum) {
    const StatType health = StatType::HealthPoints;
    std::vector<int> levels;
    Stats().OnUpgradeStat.Add(&_listener, [&](const UpgradableStat&, int level) { levels.push_back(level); });
    // The price is 25 times the current level: 25 for the first upgrade and 50 for the second,
    // which leaves 1000 - 50 = 950. Two bonuses of 20 raise the value from 100 to 140.
    Wallet().AddResource(Soft, 24);
    EXPECT_FALSE(Stats().TryUpgradeStat(health));
    Wallet().AddResource(Soft, 1);
    EXPECT_TRUE(Stats().TryUpgradeStat(health));
    Wallet().AddResource(Soft, 1000);
    EXPECT_TRUE(Stats().TryUpgradeStat(health));
    EXPECT_FALSE(Stats().TryUpgradeStat(health));
    EXPECT_THAT(levels, ElementsAre(2, 3));

    Restart();
    EXPECT_EQ(Balance(Soft), 950);
    EXPECT_EQ(Stats().GetStatValue(health), 140);
    EXPECT_THROW(Stats().GetStatValue(StatType::Damage), std::out_of_range);
}

TEST_F(Economy, AFractionalStatPriceMustBeCoveredButIsCutWhenPaid) {
    // The price is 10.7: 10 coins do not cover it, 11 do, yet 10 are taken. One bonus makes the
    // value 2.5 + 0.5 = 3, which is 6 percent of the 50 mana, and the bonus itself is 1 percent.
    Wallet().AddResource(Soft, 10);
    EXPECT_FALSE(Stats().TryUpgradeStat(StatType::ManaRegen));
    Wallet().AddResource(Soft, 1);
    EXPECT_TRUE(Stats().TryUpgradeStat(StatType::ManaRegen));
    EXPECT_EQ(Balance(Soft), 1);
    EXPECT_FLOAT_EQ(Stats().GetStatPercentManaValue(StatType::ManaRegen), 6);
    EXPECT_FLOAT_EQ(Stats().GetAddedPercentManaValue(StatType::ManaRegen), 1);
}

}  // namespace
}  // namespace game
