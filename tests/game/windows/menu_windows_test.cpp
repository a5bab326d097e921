/*
 * Plays the menu's windows through clicks and service calls and checks the texts, controls and
 * colours a player would see. Most checks collect the visible labels under a part of an object
 * path and compare them in order, while others ask whether a control can be found. Windows that
 * the menu doesn't have open are shown through the factory first. Time matters in several places:
 * coin counters wait for flying coins, and the settings panel stops the scaled clock while it's
 * open.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/ui/image.hpp"
#include "game/data/messages.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/setting_service.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/levels/level_preview_mediator.hpp"
#include "game/windows/levels/pvp_mediator.hpp"
#include "game/windows/levels/select_level_mediator.hpp"
#include "game/windows/result/finish_level_mediator.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"
#include "playtest/test_game.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The visible texts of the objects that have this in their path.
std::vector<std::string> TextsIn(const test::MenuGame& game, std::string_view path) {
    // The path is matched as a piece of text anywhere in an item's path, so a longer one narrows
    // the result. The order is that of the game's own list.
    std::vector<std::string> texts;
    for (const engine::UiItem& item : game.Texts()) {
        if (item.Path.find(path) != std::string::npos) texts.push_back(item.Label);
    }
    return texts;
}

template <class T>
T& Open(test::MenuGame& game) {
    auto& factory = game.Service<MediatorFactory>();
    // Showing is a task, so it needs the scheduler and some time. Half a second passes before the
    // window is looked up.
    game.Use<engine::Scheduler>().Start(factory, factory.Show<T>());
    game.Run(0.5f);
    return game.Window<T>();
}

TEST(LevelPreview, ArrowsWrapAroundAndOnlyAnOpenLocationCanBePlayed) {
    test::MenuGame game;
    const auto& levels = game.Service<LevelService>();
    EXPECT_THAT(TextsIn(game, "LevelPreview"),
                ElementsAre(levels.LocationName(LocationId::First), "Max Progress Rooms : 1", "Play"));

    game.Click("Previous");
    // Asking for the button must not open a locked location: the text stays "Locked" and no "Play"
    // appears.
    game.Window<LevelPreviewMediator>().ActivatePlayButton(true);
    EXPECT_THAT(TextsIn(game, "LevelPreview"), ElementsAre(levels.LocationName(LocationId::Fifth), "Locked"));

    // The label is one more than the stored progress: 1 at the start, and 7 for a progress of 6.
    // Next also wraps from the fifth location back to the first.
    game.Service<LevelService>().SetCurrentLevelProgress(6);
    game.Click("Next");
    EXPECT_THAT(TextsIn(game, "LevelPreview"),
                ElementsAre(levels.LocationName(LocationId::First), "Max Progress Rooms : 7", "Play"));
}

TEST(TabBar, ATabOpensItsPageOnceAndALockedOneDoesNothing) {
    test::MenuGame game;
    auto& tabs = game.Window<MenuTabsMediator>();
    std::vector<WindowType> clicks;
    // Notes each time a tab reports its page. Three clicks follow, but BattleTab is already open
    // and VersusTab is clicked twice, so there's one entry.
    tabs.OnClickShrinkButton.Add(&tabs, [&](WindowType type) { clicks.push_back(type); });
    const auto width = [&](const char* tab) { return tabs.GetObject().Find(tab)->Size().x; };
    // The open tab is the wider one, so the two widths must have changed places after the switch.
    const float small = width("VersusTab");
    const float large = width("BattleTab");
    EXPECT_GT(large, small);

    game.Click("BattleTab");
    game.Click("VersusTab");
    game.Click("VersusTab");
    EXPECT_THAT(clicks, ElementsAre(WindowType::PvpGame));
    EXPECT_THAT(TextsIn(game, "LevelPreview"), IsEmpty());
    EXPECT_TRUE(game.Shows("No duels yet"));
    EXPECT_EQ(width("VersusTab"), large);
    EXPECT_EQ(width("BattleTab"), small);

    // Locks the whole bar and then frees a single tab. A type with no tab gives null, and the
    // freed tab works while the shop's can't be found.
    tabs.LockedAllButtons();
    EXPECT_EQ(tabs.UnLockedButton(WindowType::None), nullptr);
    EXPECT_EQ(tabs.UnLockedButton(WindowType::SelectLevel)->WindowType(), WindowType::SelectLevel);
    EXPECT_FALSE(game.FindControl("ShopTab"));
    game.Click("BattleTab");
    EXPECT_TRUE(game.FindControl("Play"));
    tabs.UnLockedAllButtons();
    EXPECT_TRUE(game.FindControl("ShopTab"));
}

TEST(TabBar, APageCanBadgeItsTab) {
    test::MenuGame game;
    const auto& badge =
        *game.Window<MenuTabsMediator>().GetObject().Find("VersusTab")->FindInChildren<NotificationUi>();
    for (const bool show : {true, false}) {
        // Sent from the page's window and not from the bar, so this also covers the path between
        // them. Both on and off are tried.
        game.Window<PvpMediator>().OnUpdateNotification(WindowType::PvpGame, show);
        EXPECT_EQ(badge.IsActivateNotification(), show);
    }
}

class CurrencyBar : public testing::Test {
protected:
    // Takes away whatever coins the game starts with, so the counters below can be written as
    // plain sums from 0.
    CurrencyBar() { Wallet.TrySubtractResource(CurrencyType::Soft, Wallet.GetResourceCount(CurrencyType::Soft)); }

    void Gain(int coins, bool fly) { Wallet.AddResource(CurrencyType::Soft, coins, true, {}, fly); }
    std::vector<std::string> Counters() const { return TextsIn(Game, "CurrencyMediator"); }

    test::MenuGame Game;
    // Refers to a service of the game above, so it has to be declared after it.
    CurrencyService& Wallet = Game.Service<CurrencyService>();
};

TEST_F(CurrencyBar, FollowsTheWalletAndWaitsForFlyingCoins) {
    // The wallet has the coins at once, but the counter still says 0 after half a second and
    // reaches 150 within the next one.
    Gain(150, true);
    Game.Run(0.5f);
    EXPECT_THAT(Counters(), ElementsAre("0"));
    Game.Run(1);
    EXPECT_THAT(Counters(), ElementsAre("150"));

    Wallet.TrySubtractResource(CurrencyType::Soft, 30);
    // A recipe adds no counter to the bar. Spending shows without waiting, so 150 less 30 reads
    // 120.
    Wallet.AddResource(CurrencyType::FireBallRecipe, 5);
    EXPECT_THAT(Counters(), ElementsAre("120"));
    // 120 and 12225 make 12345, which is shortened to "12K".
    Gain(12225, false);
    EXPECT_THAT(Counters(), ElementsAre("12K"));
}

TEST_F(CurrencyBar, InABattleAppearsOnlyForAMomentAtEachGain) {
    Game.Window<CurrencyMediator>().EnterBattle();
    EXPECT_THAT(Counters(), IsEmpty());

    // The second gain is of 0 coins and still brings the counter up, with the sum unchanged at 7.
    // It's visible after 0.7 seconds and gone by 0.95.
    for (const auto& [coins, fly] : {std::pair(7, false), {0, true}}) {
        Gain(coins, fly);
        Game.Run(0.7f);
        EXPECT_THAT(Counters(), ElementsAre("7"));
        Game.Run(0.25f);
        EXPECT_THAT(Counters(), IsEmpty());
    }

    // The battle ends while the counter is about to hide.
    Gain(1, false);
    Game.Run(0.7f);
    // Leaving the battle has to call off the pending hide. Otherwise the counter would be gone a
    // second later instead of showing 7 and 1 as 8.
    Game.Window<CurrencyMediator>().ExitBattle();
    Game.Run(1);
    EXPECT_THAT(Counters(), ElementsAre("8"));
}

TEST(SettingsPanel, PausesWhileOpenAndItsSwitchesOutlastARestart) {
    test::MenuGame game;
    game.Click("OpenSettings");
    EXPECT_EQ(game.Use<engine::Clock>().Scale(), 0);
    EXPECT_FALSE(game.FindControl("Leave"));
    EXPECT_FALSE(game.FindControl("Play"));

    // Each control is named after the present state, so a click on Sound/On leaves Sound/Off to
    // click. Music ends up off, and sound is back on after two clicks.
    for (const char* toggle : {"Music/On", "Sound/On", "Sound/Off"}) game.Click(toggle);
    game.Click("Done");
    EXPECT_EQ(game.Use<engine::Clock>().Scale(), 1);
    EXPECT_TRUE(game.FindControl("Play"));

    game.Restart();
    game.RunTo<MenuState>();
    game.Click("OpenSettings");
    EXPECT_TRUE(game.FindControl("Music/Off"));
    EXPECT_TRUE(game.FindControl("Sound/On"));
    // The saved value is checked as well as the button, so the panel can't merely look right.
    EXPECT_FALSE(game.Service<SettingService>().GetSettingSave().at(SettingType::Music));
}

TEST(ResultWindow, ListsTheCoinsAndThenEachRecipe) {
    test::MenuGame game;
    auto& window = Open<FinishLevelMediator>(game);
    const SpellDTO* fireBall = &game.Service<StaticData>().GameDTO().Spell(SpellId::FireBall);
    // A spell with default values stands for no recipe: given alone and without coins, it leaves
    // the list with its "None this time" line.
    const SpellDTO basicAttack{};

    // Two copies of one recipe make two rows of "x1" and not one "x2". The coins, 35, come before
    // them.
    window.OpenWinView({"Glade", true, {fireBall, fireBall}, 35, 17, 18});
    EXPECT_THAT(TextsIn(game, "FinishLevel"),
                ElementsAre("Victory!", "Glade", "Current Room: 17", "Max Progress Rooms: 18", "Rewards", "x35", "x1",
                            "x1", "End"));

    window.OpenWinView({.SpellDto = {&basicAttack}});
    game.Step();
    EXPECT_THAT(TextsIn(game, "Rewards"), ElementsAre(testing::StartsWith("None this time")));

    window.OpenLooseView({.Soft = 4});
    EXPECT_THAT(TextsIn(game, "Rewards/Reward"), ElementsAre("x4"));
    EXPECT_TRUE(game.Shows("Defeat"));
    EXPECT_FALSE(game.Shows("Victory!"));
}

TEST(LocationMap, OffersTheLevelsReachedAndNeverTakesThePlayerBack) {
    test::MenuGame game;
    auto& levels = game.Service<LevelService>();
    // Progress equal to the number of rooms means that the first level is finished, which opens
    // both the next difficulty here and the next location.
    levels.SetCurrentLevelProgress(int(levels.CurrentLevel().RoomsList.size()));
    engine::Object& map = Open<SelectLevelMediator>(game).GetObject();
    const auto mark = [&](const char* path) { return map.Find(path)->GetComponent<engine::Image>().GetColor(); };
    const engine::Color green{0, 1, 0, 1};
    EXPECT_TRUE(game.Shows(levels.LocationName(LocationId::Second)));
    EXPECT_TRUE(game.FindControl("Second/LevelButton"));
    // Three states have three looks: finished is green, the two levels now open share a colour,
    // and one not yet reached differs from them.
    EXPECT_EQ(mark("First/Easy"), green);
    EXPECT_EQ(mark("First/Normal"), mark("Second/Easy"));
    EXPECT_NE(mark("Second/Easy"), mark("Second/Normal"));

    levels.SelectNextLevel();
    EXPECT_EQ(levels.CurrentLocation(), LocationId::Second);

    game.Click("Next");
    EXPECT_TRUE(game.Shows("Third"));
    EXPECT_FALSE(game.FindControl("LevelButton"));
    // From the third page, three clicks pass the fourth and fifth and wrap around to the first.
    // Choosing a level there is the player's own step back, and it's accepted.
    for (int page = 0; page < 3; ++page) game.Click("Next");
    game.Click("First/LevelButton");
    EXPECT_EQ(levels.CurrentLocation(), LocationId::First);
}

}  // namespace
}  // namespace game
