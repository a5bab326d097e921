/*
 * Plays the shop page and the chest opening in a running game, then checks coins, controls and
 * texts. A shared fixture holds the game and its shortcuts, and three derived ones add what the
 * page, draw and opening tests need. Tests put a chosen number of coins in the wallet, buy through
 * a control or straight through a service, and read the outcome back from the wallet or the scene.
 * Prices, reward counts and draw weights are read from the loaded data, while texts and animation
 * times are written out here.
 */
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/windows/chest/loot_box_mediator.hpp"
#include "game/windows/chest/loot_box_service.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "playtest/menu_steps.hpp"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using enum CurrencyType;

// Tests pass the fixture itself as the owner of their subscriptions, as in OnValueAdded.Add(this,
// ...).
class ShopTest : public testing::Test, public engine::Tracked {
protected:
    PurchaseService& Spells() { return game.Service<PurchaseService>(); }
    CurrencyService& Wallet() { return game.Service<CurrencyService>(); }
    int Coins() { return Wallet().GetResourceCount(Soft); }
    ShopMediator& Shop() { return game.Window<ShopMediator>(); }
    engine::ScrollView& Scroll() { return *Shop().GetObject().FindInChildren<engine::ScrollView>(); }

    // The type must be in ShopLootBoxList, because the result of the search is dereferenced at
    // once.
    const LootBoxDTO& Chest(LootBoxType type) {
        return *std::ranges::find(Spells().ShopLootBoxList(), type, &LootBoxDTO::LootBoxType);
    }
    int PriceOf(CurrencyType recipe) { return int(Shop().GetRecipePlank(recipe)->CurrencyShopDto().Price); }

    // Adds to the balance instead of setting it. The step over BattleTab makes the click on
    // ShopTab a real change of tab even when the shop is already open.
    void EnterShop(int addedCoins) {
        Wallet().AddResource(Soft, addedCoins);
        game.Click("BattleTab");
        game.Click("ShopTab");
    }

    test::MenuGame game;
};

class ShopPageTest : public ShopTest {
protected:
    // Scrolls to an offer, and reads it.
    std::vector<std::string> Read(std::string_view offer) {
        const engine::Object& plank = *Shop().GetObject().Find(offer);
        Scroll().Reveal(plank);
        // The frame lets the new scroll position take effect before the texts are read.
        game.Step();
        return TextsUnder(game, plank);
    }
    // Builds the price as a buy label shows it: the coin sprite tag, a space, then the number.
    static std::string CoinText(int price) { return R"(<sprite="Coin", index=0> )" + std::to_string(price); }
};

TEST_F(ShopPageTest, AnOfferCanBeBoughtFromItsExactPriceOn) {
    const std::pair<std::string, int> offers[] = {{"SelfHealingRecipe", PriceOf(SelfHealingRecipe)},
                                                  {"RARE", Chest(LootBoxType::RARE).PriceValue},
                                                  {"EPIC", Chest(LootBoxType::EPIC).PriceValue}};
    for (const auto& [offer, price] : offers) {
        SCOPED_TRACE(offer);
        // The label is looked up once and read after both visits, so this relies on the page
        // keeping its objects when the shop is left and entered again.
        const auto& label = Shop().GetObject().Find(offer + "/Buy/Label")->GetComponent<engine::Text>();
        // Brings the balance to one coin below the price. With 30 coins and a price of 100 it adds
        // 69, which makes 99. The amount is negative when the next offer is cheaper than the
        // balance.
        EnterShop(price - 1 - Coins());
        EXPECT_FALSE(game.FindControl(offer + "/Buy"));
        EXPECT_EQ(label.Alpha(), 0.5f);

        // The last missing coin makes the balance equal to the price, so the limit itself must
        // count as enough.
        EnterShop(1);
        EXPECT_TRUE(game.FindControl(offer + "/Buy"));
        EXPECT_EQ(label.Alpha(), 1);
        EXPECT_EQ(label.GetText(), CoinText(price));
    }
}

TEST_F(ShopPageTest, ARecipeIsBoughtOnceAndEveryOfferFollows) {
    const int price = PriceOf(StoneStunRecipe);
    EnterShop(price);
    // Sets the baseline for the check after the purchase. It holds only while this recipe costs at
    // least as much as the RARE chest.
    EXPECT_TRUE(game.FindControl("RARE/Buy"));
    EXPECT_THAT(Read("StoneStunRecipe"), ElementsAre("Stone Hammer", "2", CoinText(price)));

    game.Click("StoneStunRecipe/Buy");
    // EnterShop only adds, so zero here also means that a fresh game starts without coins.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Spells().GetSpellCurrentPurchaseState(SpellId::StoneStun).Level, 1);
    EXPECT_THAT(Read("StoneStunRecipe"), ElementsAre("Stone Hammer", "2", "Purchased"));
    // Called only to scroll the chest back into view, so that its missing button is down to the
    // empty wallet and not to the scroll position.
    Read("RARE");
    EXPECT_FALSE(game.FindControl("RARE/Buy"));
    EXPECT_FALSE(game.FindControl("SelfHealingRecipe/Buy"));

    // With this many coins, a missing button can no longer be explained by the price.
    EnterShop(10'000);
    EXPECT_THAT(Read("FakeSpell_1_Recipe"), ElementsAre("Faded Page", "2", "Lost for now"));
    EXPECT_FALSE(game.FindControl("FakeSpell_1_Recipe/Buy"));
    EXPECT_FALSE(game.FindControl("StoneStunRecipe/Buy"));
}

TEST_F(ShopPageTest, ADragBuysNothingAndTheLockedPageShowsTheLessonsOffer) {
    EnterShop(1000);
    const Vec2 buy = game.FindControl("SelfHealingRecipe/Buy").value().Position;
    // The drag starts on the buy button itself, and the balance checked below proves that the
    // release did not count as a press.
    game.Drag(buy, buy + Vec2(0, 1200), 0.3f);
    game.Run(1);
    EXPECT_GT(Scroll().Offset(), 1000);
    EXPECT_EQ(Coins(), 1000);

    // The offset was above 1000 and must read 0 after the next drag, so locking both returns the
    // page to its start and makes it ignore drags.
    Shop().LockedScroll();
    game.Drag({540, 400}, {540, 1500}, 0.3f);
    game.Run(1);
    EXPECT_EQ(Scroll().Offset(), 0);
    EXPECT_TRUE(game.FindControl("SelfHealingRecipe/Buy"));

    // The same drag as before now moves the page, which shows that the lock was what held it.
    Shop().UnlockedScroll();
    game.Drag({540, 400}, {540, 1500}, 0.3f);
    EXPECT_GT(Scroll().Offset(), 0);
}

TEST_F(ShopPageTest, EveryOfferOfTheDataIsOnThePage) {
    for (const CurrencyShopDTO& offer : Spells().ShopCurrencyElementsList()) {
        const CurrencyElementPlankView* plank = Shop().GetRecipePlank(offer.CurrencyType);
        // Stops the test on a null plank, since the next line dereferences it.
        ASSERT_TRUE(plank) << engine::EnumName(offer.CurrencyType);
        // The plank must sit under the group of its rarity: an offer with Rare set to Common needs
        // /Common/ in its path.
        EXPECT_THAT(plank->GetObject().Path(), testing::HasSubstr("/" + engine::EnumName(offer.Rare) + "/"));
    }
    // A currency without an offer gives null, not some other plank.
    EXPECT_FALSE(Shop().GetRecipePlank(FireBallRecipe));
}

TEST(ShopData, AnOfferOfACurrencyThatNoSpellIsPaidInHasNoNameAndSells) {
    test::TestGame game;
    auto& resources = game.Use<engine::Resources>();
    nlohmann::json data = nlohmann::json::parse(resources.Text(GameConst::GameDataFilePath));
    // Hard is not the price of a spell, so the page has no spell name to show for this offer.
    data["ShopDto"]["CurrencyShopDTO"].push_back({{"CurrencyType", "Hard"},
                                                  {"Rare", "Common"},
                                                  {"AvailableType", "FromShop"},
                                                  {"Count", 5},
                                                  {"Price", 100},
                                                  {"PriceType", "Soft"}});
    // The changed data has to be in place before the game runs to the menu, because the shop is
    // built from it.
    resources.Override(GameConst::GameDataFilePath, data.dump());
    test::SaveStepsDone(game);
    game.RunTo<MenuState>();
    auto& wallet = game.Service<CurrencyService>();
    // Sets the balance to exactly 250, whatever the start gave: enough for two purchases at 100,
    // but not for a third.
    wallet.AddResource(Soft, 250 - int(wallet.GetResourceCount(Soft)));
    game.Tap("ShopTab");
    game.Run(0.6f);

    const engine::Object& plank = *game.Window<ShopMediator>().GetObject().Find("Hard");
    game.Window<ShopMediator>().GetObject().FindInChildren<engine::ScrollView>()->Reveal(plank);
    game.Step();
    EXPECT_THAT(test::TextsUnder(game, plank), ElementsAre("5", R"(<sprite="Coin", index=0> 100)")) << "and no name";

    const int gems = int(wallet.GetResourceCount(Hard));
    // Coins go from 250 to 150 to 50, and each purchase brings the offer's count of 5, so 10 in
    // all.
    for (int purchase = 0; purchase < 2; ++purchase) {
        game.Tap("Hard/Buy");
        game.Run(0.6f);
    }
    EXPECT_EQ(wallet.GetResourceCount(Hard), gems + 10);
    EXPECT_EQ(wallet.GetResourceCount(Soft), 50);
    EXPECT_FALSE(game.FindControl("Hard/Buy")) << "the last 50 coins do not pay for it";
}

class ChestDrawTest : public ShopTest {
protected:
    // Draws straight from the service, with no payment and no window. The rewards are also
    // credited to the wallet, which later checks rely on.
    std::vector<RewardDTO> Draw(LootBoxType type) { return game.Service<LootBoxService>().AcquireLootBoxDrop(type); }
    // Coins paid for each reward that finds no recipe left to give.
    int Compensation() { return game.Service<StaticData>().GameDTO().PlayerDto.NoRecipesInLootBoxCompensation; }
};

TEST_F(ChestDrawTest, DrawsChestSpellsAndOwnedOnesByWeightAndNoneTwice) {
    // One recipe brings MirrorSpell into the draw, so the expected weights below include it
    // whatever its AvailableType is.
    Wallet().AddResource(MirrorSpellRecipe, 1);
    std::map<CurrencyType, int> firstDraws;
    for (int i = 0; i < 600; ++i) {
        const std::vector<RewardDTO> rewards = Draw(LootBoxType::RARE);
        // The lines below index two rewards, so the data must give this chest at least two.
        ASSERT_EQ(rewards.size(), size_t(Chest(LootBoxType::RARE).RewardsCount));
        EXPECT_NE(rewards[0].CurrencyType, rewards[1].CurrencyType);
        // Only the first reward is counted. The second is drawn with the first one excluded, so
        // its frequencies would not follow the plain weights.
        ++firstDraws[rewards[0].CurrencyType];
    }

    std::map<CurrencyType, float> weights;
    float total = 0;
    for (const auto& [id, spell] : Spells().AllPlayerSpellsMap()) {
        if (spell->AvailableType != AvailableType::FromLootBox && id != SpellId::MirrorSpell) continue;
        // Stores the weight and adds it to the total in one go. The key is the currency the spell
        // is paid in, because that is what a reward names.
        total += weights[spell->PriceType] = spell->RecipeDropChance;
    }
    // Equal sizes mean that no candidate went undrawn in 600 tries and no other recipe slipped in.
    EXPECT_EQ(firstDraws.size(), weights.size());
    // A recipe with a share of 0.1 strays by about 0.012 over 600 draws, so a tolerance of 0.05
    // leaves room for chance.
    for (const auto& [recipe, weight] : weights) EXPECT_NEAR(firstDraws[recipe] / 600.f, weight / total, 0.05f);
    EXPECT_TRUE(Spells().CheckFromPurchasedSpell(PoisonSpellRecipe)) << "enough recipes unlock a spell";
}

TEST_F(ChestDrawTest, CoinsMakeUpForWhatIsAtItsMaximumAndAllIsSaved) {
    for (const auto& [id, spell] : Spells().AllPlayerSpellsMap()) {
        // Leaves PoisonSpell as the one chest spell that can still be drawn.
        if (spell->AvailableType == AvailableType::FromLootBox && id != SpellId::PoisonSpell) RaiseToMaximum(game, id);
    }
    // Read after the raising, so that coins moved by it do not count as compensation.
    const int coins = Coins();
    // One reward is the poison recipe and the others turn into coins, merged into a single entry.
    // With 3 rewards and a compensation of 50, that is 2 * 50 = 100.
    const int owed = (Chest(LootBoxType::EPIC).RewardsCount - 1) * Compensation();
    EXPECT_THAT(Draw(LootBoxType::EPIC), ElementsAre(RewardDTO{PoisonSpellRecipe, 1}, RewardDTO{Soft, owed}));

    game.Restart();
    game.RunTo<MenuState>();
    EXPECT_EQ(Coins(), coins + owed);
    EXPECT_EQ(Wallet().GetResourceCount(PoisonSpellRecipe), 1);
}

class ChestOpeningTest : public ShopTest {
protected:
    LootBoxMediator& Window() { return game.Window<LootBoxMediator>(); }
    engine::Object& Part(std::string_view path) { return *Window().GetObject().Find(path); }
    // Counts icons as soon as they exist, even while their scale is still zero.
    size_t IconCount() { return Part("Rewards").Children().size(); }
    float IconScale(size_t index) { return Part("Rewards").Children().at(index)->LocalScale().x; }

    // Goes past the buy button, so the service alone has to refuse a purchase that cannot be paid.
    void Purchase(LootBoxType type) { Spells().PurchaseLootBox({Soft, Chest(type).PriceValue}, type); }
    // Ends with the chest ready for its tap.
    void Buy(LootBoxType type) {
        EnterShop(Chest(type).PriceValue);
        game.Tap(engine::EnumName(type) + "/Buy");
        WaitFor("Open");
    }
    void WaitFor(std::string_view control) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(game.RunUntil([&] { return game.FindControl(control).has_value(); })) << control;
    }
    void Finish() {
        WaitFor("Collect");
        game.Tap("Collect");
        WaitFor("SpellsTab");
        game.Run(0.5f);
    }
    // Steps until the condition holds and returns the seconds this took at 60 frames each, so 22
    // frames give 0.37. It returns 0 if the condition already holds, and gives up at 600 frames
    // with 10, which fails the comparison instead of hanging.
    float TimeUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 600; ++frames) game.Step();
        return float(frames) / 60;
    }
};

TEST_F(ChestOpeningTest, PlaysOnItsTimelineEvenInAPause) {
    constexpr float Slack = 0.04f;
    Buy(LootBoxType::RARE);
    // With game time stopped, the animation can only advance on unscaled time.
    game.Use<engine::Clock>().SetScale(0);
    const float top = Part("Chest").LocalPosition().y;

    game.Tap("Open");
    EXPECT_FALSE(game.FindControl("Open"));
    // Each TimeUntil starts where the last one ended, so these figures are gaps between events and
    // not times since the tap.
    EXPECT_NEAR(TimeUntil([&] { return IconCount() == 1; }), 0.37f, Slack);
    // The second icon is created one frame after the first.
    game.Step();
    ASSERT_EQ(IconCount(), 2u);
    EXPECT_NEAR(TimeUntil([&] { return IconScale(0) > 0; }), 0.12f, Slack);
    EXPECT_NEAR(TimeUntil([&] { return IconScale(1) > 0; }), 0.1f, Slack);
    EXPECT_NEAR(TimeUntil([&] { return Part("Collect").LocalScale().x > 0; }), 0.2f, Slack);
    // The chest has not moved when Collect starts to grow, but has by the time Collect can be
    // tapped.
    EXPECT_EQ(Part("Chest").LocalPosition().y, top);
    EXPECT_NEAR(TimeUntil([&] { return game.FindControl("Collect").has_value(); }), 0.5f, Slack);
    EXPECT_LT(Part("Chest").LocalPosition().y, top);
    for (size_t i = 0; i < 2; ++i) {
        const Vec2 icon = Part("Rewards").Children()[i]->Position();
        // Each icon comes to rest on the child of Places with the same index.
        EXPECT_LT(glm::distance(icon, Vec2(Part("Places").Children()[i]->Position())), 0.1f);
    }

    game.Tap("Collect");
    // The button goes with the tap itself, so a second tap cannot collect again while the window
    // closes.
    EXPECT_FALSE(game.FindControl("Collect"));
    EXPECT_NEAR(TimeUntil([&] { return !Window().IsOpening(); }), 0.4f, Slack);
}

TEST_F(ChestOpeningTest, OpensByItselfAfterFiveSecondsAndShowsCoinsAsACoin) {
    Buy(LootBoxType::EPIC);
    // Half a second has gone into its entrance.
    EXPECT_NEAR(TimeUntil([&] { return IconCount() > 0; }), 4.5f + 0.37f, 0.06f);

    WaitFor("Collect");
    // Buying emptied the wallet, so the balance now is just what the chest gave, credited before
    // it is collected.
    EXPECT_TRUE(game.Shows("x" + std::to_string(Coins())));
    const auto& picture = Part("Rewards").Children().back()->Find("Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(picture.GetSprite().Name(), "ui/icons/coin");
}

TEST_F(ChestOpeningTest, TakesEveryTouchAndLeavesNothingBehindForTheNext) {
    // Taken before a chest covers the menu, since the tab is no control while the window is up.
    const Vec2 tab = game.FindControl("StatsTab").value().Position;
    for (int opening = 0; opening < 3; ++opening) {
        Buy(LootBoxType::RARE);
        EXPECT_EQ(game.Controls().size(), 1u);
        // A tap where the tab lies opens the chest instead of changing the tab. The second one
        // falls into the animation and must do nothing.
        game.Tap(tab);
        game.Run(0.6f);
        game.Tap(tab);
        EXPECT_TRUE(game.Controls().empty());
        EXPECT_EQ(IconCount(), 2u);
        // A chest left over from an earlier round would make this count grow.
        EXPECT_EQ(Part("Stage").Children().size(), 1u);

        Finish();
        EXPECT_TRUE(game.Shows("Chests"));
        // Play belongs to another tab, so its absence shows that the taps did not get through to
        // the menu.
        EXPECT_FALSE(game.FindControl("Play"));
        EXPECT_EQ(IconCount() + Part("Places").Children().size(), 0u);
    }
}

TEST_F(ChestOpeningTest, OnlyAPaidPurchaseOpensAndOnlyOneAtATime) {
    const int price = Chest(LootBoxType::RARE).PriceValue;
    EnterShop(price - 1);
    int credits = 0;
    // Counts rewards other than coins. One RARE chest gives two, so a total of 2 below means one
    // opening.
    Wallet().OnValueAdded.Add(this, [&credits](CurrencyType type, int) { credits += type != Soft; });
    Purchase(LootBoxType::RARE);
    game.Run(1);
    EXPECT_FALSE(game.FindControl("Open"));

    // Brings the balance to three times the price: with a price of 100, 99 + 201 = 300. The three
    // purchases could all be paid, yet only one may be charged.
    Wallet().AddResource(Soft, 2 * price + 1);
    // The second comes before the window is up, and the third after.
    Purchase(LootBoxType::RARE);
    Purchase(LootBoxType::RARE);
    WaitFor("Open");
    Purchase(LootBoxType::RARE);
    Finish();
    EXPECT_EQ(Coins(), 2 * price);
    EXPECT_EQ(credits, 2);
    EXPECT_TRUE(game.FindControl("RARE/Buy"));
}

TEST_F(ChestOpeningTest, AnOpeningThatWasHiddenDoesNotSpoilTheNext) {
    Buy(LootBoxType::EPIC);
    game.Click("Open");
    // Hides the window in the middle of its animation, without a Collect.
    Window().Hide();
    game.Step();

    Buy(LootBoxType::RARE);
    WaitFor("Collect");
    EXPECT_EQ(IconCount(), 2u);
    Finish();
    EXPECT_TRUE(game.Shows("Chests"));
}

TEST_F(ChestOpeningTest, AnEmptyChestClosesTooAndEndsTheResultScreen) {
    game.Click("Play");
    game.RunTo<BattleState>();
    LeaveBattle(game);

    int advances = 0;
    game.Service<LevelService>().OnSelectNextLevel.Add(this, [&advances] { ++advances; });
    bool isComplete = false;
    // Rewards are set before Show, and the callback reports the end of the opening.
    Window().SetRewards({}, LootBoxType::RARE, [&isComplete] { isComplete = true; });
    Window().Show();
    // Nobody taps Open here, so the wait also covers the chest opening by itself.
    WaitFor("Collect");
    game.Tap("Collect");
    game.RunTo<MenuState>();
    EXPECT_TRUE(isComplete);
    // Closing the chest must lead to the menu without asking for the next level.
    EXPECT_EQ(advances, 0);
    EXPECT_TRUE(game.FindControl("Play"));
}

}  // namespace
}  // namespace game
