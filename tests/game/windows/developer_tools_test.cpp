/*
 * Drives complete games through taps and keys to check that the cheat window and the debug panels
 * stay out of a player's way and do their work when cheats are on. The fixtures build on one
 * another: one owns a game started with cheats, one opens the cheat window for a click and closes
 * it again, and one works the battle panels by control path and by hotkey. Results are read back
 * from battle components, services, visible texts and the scaled clock. The battle tests must
 * start a fight before they ask for the battle, and several actions need a few frames before their
 * effect can be seen.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/fields.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/views/characters/character_view.hpp"
#include "game/windows/developer/cheat_mediator.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "game/windows/developer/sim_debug_services.hpp"
#include "playtest/battle_game.hpp"

namespace game {
namespace {

using engine::EnumName;
using engine::Key;

// The flag is a negative one, so false is what turns the tools on. The other options keep their
// defaults.
game::Options WithCheats() {
    game::Options options;
    options.Flags.DoNotShowCheat = false;
    return options;
}

// Searches from the scene root and dereferences the result unchecked, so the panel has to exist.
// Being hidden doesn't matter: tests call this for panels that aren't visible, even in a game
// without cheats.
template <class T>
T& Panel(test::MenuGame& game) {
    return *game.Use<engine::Scenes>().Root().FindInChildren<T>();
}

// With default options the panels exist but stay hidden, and their keys must do nothing. With
// cheats on, Space shows the panels, X leaves the mage at 100 health and U wipes out the enemies,
// so a living enemy half a second later shows that U was ignored.
TEST(PlayersGameTest, HasNoDeveloperTools) {
    test::BattleGame game;
    EXPECT_FALSE(game.FindControl("OpenCheats"));
    game.StartFight();
    for (const Key key : {Key::Space, Key::X, Key::U}) game.Press(key);
    game.Run(0.5f);
    EXPECT_FALSE(game.Battle()->AliveEnemiesIt.IsEmpty());
    EXPECT_FALSE(Panel<MageSimDebugService>(game).IsVisible());
    EXPECT_FALSE(Panel<SpellSimDebugService>(game).IsVisible());
    EXPECT_FALSE(Panel<SelectRhombusDebugService>(game).IsActive());
}

class DeveloperTest : public testing::Test {
protected:
    GameAspect& Battle() { return *game.Battle(); }
    float MageHealth() { return Battle().Health.Get(Battle().PlayerEntity()).Value; }

    test::BattleGame game{WithCheats()};
};

// Plays the same clicks in two games, one with cheats and one without, and compares layouts after
// each. The plain game supplies the list of real controls; the cheat game supplies the place of
// the wrench button. Both have to be on the same screen for the comparison to mean anything.
TEST_F(DeveloperTest, ToolsCoverNoControlOfTheGame) {
    // The title bar of the pad's panel, which starts folded.
    const float top = game.Use<engine::Screen>().Size().y - 212;
    // A band 100 high and 620 wide, its upper edge 212 below the top of the screen. It's written
    // out by hand, so it has to follow the panel if that moves.
    const engine::Rect title{{180, top - 100}, {800, top}};
    test::BattleGame plain;
    const auto compareAfter = [&](std::string_view click) {
        for (test::BattleGame* each : {&game, &plain}) each->Click(click);
        // value() throws if the button isn't there, so every screen visited here must also show
        // the wrench.
        const engine::Rect wrench = game.FindControl("OpenCheats").value().Source->WorldRect();
        for (const engine::UiItem& control : plain.Controls()) {
            const engine::Rect rect = control.Source->WorldRect();
            // Controls at least 1080 wide are left out of the comparison and may lie under the
            // tools.
            if (rect.Size().x >= 1080) continue;
            EXPECT_TRUE(rect.Intersection(wrench).IsEmpty() && rect.Intersection(title).IsEmpty()) << control.Path;
        }
    };
    for (const char* click : {"ShopTab", "StatsTab", "SpellsTab", "FireBall", "Page/Close", "BattleTab", "Play"}) {
        compareAfter(click);
    }
    for (test::BattleGame* each : {&game, &plain}) each->RunTo<BattleState>();
    compareAfter("Fire");
    compareAfter("OpenBook");

    const engine::DebugControl& layout = Panel<SelectRhombusDebugService>(game).Find("Rhombus Type");
    EXPECT_TRUE(layout.ScreenRect.IsEmpty());
    // While the panel is folded its rows have an empty rectangle. A tap on the title, at x 230 and
    // half its height, unfolds it, and the row gets a place on the screen within five frames.
    game.Tap({230, title.Center().y});
    game.Step(5);
    EXPECT_FALSE(layout.ScreenRect.IsEmpty());
}

TEST_F(DeveloperTest, AChestCoversTheCheatButton) {
    // Pays for the chest, as the purchase below goes through the real shop.
    game.Service<CurrencyService>().AddResource(CurrencyType::Soft, 1000);
    for (const char* control : {"ShopTab", "RARE/Buy"}) game.Click(control);
    ASSERT_TRUE(game.RunUntil([&] { return game.FindControl("Open").has_value(); }));
    EXPECT_FALSE(game.FindControl("OpenCheats"));
}

class CheatPanelTest : public DeveloperTest {
protected:
    // Leaves the cheat window closed, so calls can follow one another. The wrench has to be on the
    // screen when this is called.
    void Cheat(std::string_view button) {
        game.Click("OpenCheats");
        game.Click(button);
        game.Click("CloseCheats");
    }
};

// The wallet must stay untouched by text that isn't a whole, positive amount, and an accepted
// amount must survive a restart.
TEST_F(CheatPanelTest, AddsAWholeAmountOfTheChosenCurrency) {
    auto& wallet = game.Service<CurrencyService>();
    auto& amount = *game.Window<CheatMediator>().GetObject().FindInChildren<engine::TextField>();
    EXPECT_FALSE(game.FindControl("AddCurrency"));
    game.Click("OpenCheats");
    // In turn: nothing, no digits, a negative, a fraction, a number with text after it, and a
    // number beyond the 2,147,483,647 that a 32-bit int can hold.
    for (const char* refused : {"", "many", "-5", "1.5", "7 up", "99999999999"}) {
        amount.SetValue(refused);
        game.Click("AddCurrency");
        EXPECT_EQ(wallet.GetResourceCount(CurrencyType::Soft), 0) << refused;
    }

    // The last refused text is still in the field; without this the typed 1 wouldn't be the whole
    // amount.
    amount.SetValue("");
    game.Click("Currency");
    game.Click("WaterFallRecipe");
    game.Click("Amount");
    game.Type("1");
    game.Click("AddCurrency");
    game.Restart();
    game.RunTo<MenuState>();
    // The service is asked for again instead of using the reference taken before the restart.
    EXPECT_EQ(game.Service<CurrencyService>().GetResourceCount(CurrencyType::WaterFallRecipe), 1);
}

TEST_F(CheatPanelTest, UnlocksEveryLocationForGood) {
    Cheat("UnlockLocations");
    game.Restart();
    game.RunTo<MenuState>();
    auto& levels = game.Service<LevelService>();
    for (const auto& [location, dto] : levels.LocationsMap()) {
        // Availability is answered for the selected location, so each one has to be selected
        // before it's checked.
        levels.SelectLocation(location);
        EXPECT_TRUE(levels.IsSelectedLocationAvailable()) << dto->Name;
    }
}

// One button works as a switch: the first press hides, the second restores. The fire control stays
// through both, so the battle can still be played with the interface hidden.
TEST_F(CheatPanelTest, HidesAndShowsTheInterfaceOfABattle) {
    game.StartFight();
    const size_t texts = game.Texts().size();
    engine::Object& enemy = Battle().ViewOf(Battle().AliveEnemiesIt.First()).Transform();
    const auto& healthBar = enemy.Find("Health")->GetComponent<engine::CanvasGroup>();

    Cheat("HideInterface");
    EXPECT_FALSE(game.FindControl("OpenSettings"));
    EXPECT_LT(game.Texts().size(), texts);
    EXPECT_EQ(healthBar.Alpha(), 0);
    EXPECT_TRUE(game.FindControl("Fire"));

    Cheat("HideInterface");
    EXPECT_TRUE(game.FindControl("OpenSettings"));
    // At least as many, since the fight goes on between the two counts and the number of texts
    // needn't be equal.
    EXPECT_GE(game.Texts().size(), texts);
    EXPECT_EQ(healthBar.Alpha(), 1);
}

// An open book holds the clock at 0. Opening and closing the cheat window over it must not set the
// clock going, and the two passes cover both hiding and showing.
TEST_F(CheatPanelTest, HidingTheInterfaceKeepsTheBookAndTheGameAsTheyWere) {
    game.StartFight();
    const auto& clock = game.Use<engine::Clock>();
    game.Click("OpenBook");
    for (int i = 0; i < 2; ++i) {
        Cheat("HideInterface");
        EXPECT_EQ(clock.Scale(), 0);
        EXPECT_TRUE(game.FindControl("CloseBook"));
    }
    game.Click("CloseBook");
    EXPECT_EQ(clock.Scale(), 1);
}

// Hiding in the menu must not carry over to the battle's own screen, nor bring the menu's back.
TEST_F(CheatPanelTest, TheBattleAfterHidingInTheMenuHasItsScreen) {
    Cheat("HideInterface");
    EXPECT_FALSE(game.FindControl("OpenSettings"));
    game.StartFight();
    EXPECT_TRUE(game.FindControl("Fire"));
    EXPECT_FALSE(game.FindControl("Play"));
}

class PanelsTest : public DeveloperTest {
protected:
    MageSimDebugService& Mage() { return Panel<MageSimDebugService>(game); }
    SpellSimDebugService& SpellPanel() { return Panel<SpellSimDebugService>(game); }

    // Steps first so that the panel has laid out its rows, then taps the middle of the row and
    // gives the tap time to act. A row inside a folded group has no rectangle, so its group must
    // be touched before it. The assertion leaves this function alone: the calling test runs on
    // after a failure.
    void Touch(engine::DebugPanel& panel, std::string_view control) {
        game.Step(3);
        const engine::Rect rect = panel.Find(control).ScreenRect;
        ASSERT_FALSE(rect.IsEmpty()) << control;
        game.Tap(rect.Center());
        game.Step(3);
    }

    // So that each spawn finds a battle room, and the mage outlives the test.
    void StartBattleWithoutBoons() {
        const LevelDTO& level = game.Service<LevelService>().CurrentLevel();
        // Room 0 is the pattern, so the loop starts at 1. The multiplier is set after the copy,
        // which would otherwise overwrite it, and room 0 keeps its own.
        for (int i = 1; i < int(level.RoomsList.size()); ++i) {
            RoomDTO& room = game.Service<StaticData>().EditRoom(level, i);
            room = level.RoomsList.front();
            room.HealthMultiplier = 100;
        }
        game.StartFight();
        Mage().Find("Player Health").Set(50'000);
    }

    // A multiset keeps two enemies of one kind apart and sorts by name, so comparisons don't
    // depend on the order of spawning.
    std::multiset<std::string> Enemies() {
        std::multiset<std::string> names;
        for (const Entity enemy : Battle().AliveEnemiesIt) names.insert(EnumName(Battle().Enemies.Get(enemy).Id));
        return names;
    }

    // Shipped enemies know no spells.
    void TeachEnemies() {
        using enum SpellId;
        for (const Entity enemy : Battle().AliveEnemiesIt) {
            // Replaces the whole list and drops a spell selected earlier, so the next choice is
            // made from these four. Enemies that spawn later aren't covered; call this again for
            // them.
            Battle().SpellsList.GetOrAdd(enemy).Spells = {{FireBall}, {PoisonSpell}, {MassHealing}, {StoneStun}};
            Battle().SelectedSpells.TryDel(enemy);
        }
    }

    // What the mage has sent at the enemies, and which of them attack with what selected.
    std::set<std::string> Watch() {
        // Works in two parts: the enemies are looked at once, before a frame passes, and then 300
        // frames are watched for what the mage sends. It therefore has to be called right after
        // the key or tap it is to observe.
        std::set<std::string> seen;
        const Entity mage = Battle().PlayerEntity();
        for (const Entity enemy : Battle().AliveEnemiesIt) {
            // Counts passive enemies that are just starting an attack. One with no selected spell
            // is noted as plain, for example "Skaven1:plain".
            if (!Battle().IsPassive.Has(enemy) || Battle().StateOf(enemy) != StateType::StartAttack) continue;
            const SelectedSpell* selected = Battle().SelectedSpells.Find(enemy);
            seen.insert(EnumName(Battle().Enemies.Get(enemy).Id) + ":" +
                        (selected ? EnumName(selected->SpellData.value().SpellId) : "plain"));
        }
        // A mirror the mage already had isn't news; it's noted when it appears during the watch.
        const bool wasMirrored = Battle().Mirror.Has(mage);
        const engine::Query transfers{{&Battle().InteractionTransfer}};
        // The step is in the loop's increment, so the first look comes before time moves. A
        // transfer that lasts many frames is still one entry in the set.
        for (int frame = 0; frame < 300; ++frame, game.Step()) {
            for (const Entity transfer : transfers) {
                const InteractionTransfer& route = Battle().InteractionTransfer.Get(transfer);
                if (route.Source == mage) seen.insert("Mage:" + EnumName(route.SpellId));
            }
            if (!wasMirrored && Battle().Mirror.Has(mage)) seen.insert("mirrored");
        }
        return seen;
    }
};

TEST_F(PanelsTest, EachRowOfHotkeysStagesItsScene) {
    struct Step {
        Key Pressed;
        std::set<std::string> Seen;
        std::multiset<std::string> Left;
    };
    const std::multiset<std::string> lone{"Skaven1"}, three{"Ent", "Mushroom1", "Mushroom2"}, boss{"Vraska"};
    // The order matters, as all steps share one battle. Q, A and Z put new enemies in place and
    // the keys after them act on those, until U, G or M clears them. For example Q leaves a lone
    // Skaven1, it's taught its spells, and W then gives "Skaven1:FireBall" with the enemy still
    // alive.
    const Step steps[] = {
        {Key::U, {"Mage:Default"}, {}},
        {Key::Q, {}, lone},
        {Key::W, {"Skaven1:FireBall"}, lone},
        {Key::E, {"Mage:Default"}, lone},
        {Key::R, {"Skaven1:PoisonSpell"}, lone},
        {Key::T, {"Mage:DispelDebuff"}, lone},
        {Key::Y, {"Skaven1:plain"}, lone},
        {Key::U, {"Mage:Default"}, {}},
        {Key::A, {}, three},
        {Key::S, {"Ent:FireBall", "Mushroom1:FireBall", "Mushroom2:FireBall"}, three},
        {Key::D, {"Mage:WaterFall"}, three},
        {Key::F, {"Ent:MassHealing", "Mushroom1:FireBall", "Mushroom2:FireBall"}, three},
        {Key::G, {"Mage:Firestorm"}, {}},
        {Key::Z, {}, boss},
        {Key::C, {"Vraska:StoneStun"}, boss},
        {Key::V, {"Mage:DispelDebuff", "Vraska:plain"}, boss},
        {Key::N, {"Vraska:StoneStun"}, boss},
        {Key::B, {"mirrored"}, boss},
        {Key::M, {"Mage:Firestorm"}, {}},
    };
    StartBattleWithoutBoons();
    for (const Step& step : steps) {
        SCOPED_TRACE(EnumName(step.Pressed));
        TeachEnemies();
        game.Press(step.Pressed);
        // Watching comes before counting: its 300 frames are what let the attacks land.
        EXPECT_EQ(Watch(), step.Seen);
        EXPECT_EQ(Enemies(), step.Left);
    }
    game.Press(Key::X);
    EXPECT_EQ(MageHealth(), 100);
}

TEST_F(PanelsTest, TheBattlePanelsControlsActOnTheBattle) {
    StartBattleWithoutBoons();
    game.Press(Key::Space);
    Mage().Find("Player Mana").Set(900);
    EXPECT_EQ(Battle().Mana.Get(Battle().PlayerEntity()).Value, 900);
    EXPECT_EQ(Mage().Find("Player Mana").Get(), 900);
    EXPECT_EQ(Mage().Find("Player Health").Get(), 50'000);

    Touch(Mage(), "Kill all");
    EXPECT_TRUE(Enemies().empty());
    // The mage's health appears on the screen as a number when the debug switch is on, and not
    // before.
    for (const bool isDebug : {false, true}) {
        if (isDebug) Touch(Mage(), "IsDebug");
        Mage().Find("Player Health").Set(137);
        game.Run(2);
        EXPECT_EQ(game.Shows("137"), isDebug);
    }

    Touch(Mage(), "Next Wave");
    // The switch turned on above goes back to 0 without being touched; the test waits for that
    // before it looks for enemies.
    ASSERT_TRUE(game.RunUntil([&] { return Mage().Find("IsDebug").Get() == 0; }));
    game.Run(3);
    EXPECT_TRUE(Enemies().empty());

    Mage().Find("Spawn/Select").Set(int(EnemyId::Skaven2));
    Mage().Find("Spawn/On Pos").Set(2);
    Touch(Mage(), "Spawn");
    // Watch skips enemies that aren't passive, so the cast at the end would go unseen without this
    // switch.
    Touch(Mage(), "Spawn/IsPassive");
    Touch(Mage(), "Spawn/Spawn");
    Touch(Mage(), "Spawn");
    game.Run(3);
    EXPECT_THAT(Enemies(), testing::ElementsAre("Skaven2"));
    EXPECT_EQ(Battle().DebugTags.Get(Battle().RoomsEntity()).PosIndex, 2);

    TeachEnemies();
    Mage().Find("Cast/Enemy").Set(int(EnemyId::Skaven2));
    Mage().Find("Cast/Spell").Set(int(SpellId::StoneStun));
    Touch(Mage(), "Cast");
    Touch(Mage(), "Cast/Cast");
    EXPECT_THAT(Watch(), testing::ElementsAre("Skaven2:StoneStun"));
}

TEST_F(PanelsTest, OutsideABattleTheyOnlyLog) {
    // Space opens the panels so that their rows can be touched, and closes them at the end. The
    // debug switch is put back too, so the second run starts like the first.
    const auto tryAll = [&] {
        for (int key = int(Key::A); key <= int(Key::Z); ++key) game.Press(Key(key));
        game.Press(Key::Space);
        Mage().Find("IsDebug").Set(1);
        Mage().Find("Player Health").Set(5);
        Touch(Mage(), "Kill all");
        Touch(Mage(), "Next Wave");
        game.Press(Key::Space);
        game.Step();
        EXPECT_EQ(Mage().Find("Player Health").Get(), 0);
        // 19 letters are hotkeys: seven from Q to U, five from A to G and seven from Z to M on the
        // keyboard. The two touched buttons add one error each, and setting values adds none.
        EXPECT_THAT(game.TakeErrors(),
                    AllOf(testing::SizeIs(19 + 2), Each(testing::HasSubstr("No battle is running"))));
        Mage().Find("IsDebug").Set(0);
    };
    tryAll();

    game.StartFight();
    // Ends the fight as a win. The second run thus covers the time after a battle as well as the
    // time before the first.
    Battle().NewEntityWith(Battle().Wins);
    game.RunTo<EndBattleState>();
    tryAll();
}

TEST_F(PanelsTest, SpaceShowsThePanelsAndASwitchLendsASpell) {
    // The map below is keyed by the spell's address, so this has to be a reference to the game's
    // own data and not a copy.
    const SpellDTO& spell = game.Service<StaticData>().GameDTO().Spell(SpellId::PeriodicHealingSpell);
    const auto& owned = game.Service<SpellService>().AvailableSpellsMap();
    EXPECT_FALSE(Mage().IsVisible() || SpellPanel().IsVisible());
    game.Press(Key::Space);
    EXPECT_TRUE(Mage().IsVisible() && SpellPanel().IsVisible());
    EXPECT_EQ(SpellPanel().Find("Mage Spells/FireBall/Recipe").Text, "Fire, Fire");

    // Goes from the outer group to the inner one, since a row can't be touched until its group is
    // unfolded. The first touch of the switch lends one copy; the second removes the entry
    // altogether instead of leaving a 0.
    Touch(SpellPanel(), "Mage Spells");
    Touch(SpellPanel(), "Mage Spells/PeriodicHealingSpell");
    Touch(SpellPanel(), "Mage Spells/PeriodicHealingSpell/State");
    EXPECT_EQ(owned.at(&spell), 1);
    Touch(SpellPanel(), "Mage Spells/PeriodicHealingSpell/State");
    EXPECT_FALSE(owned.contains(&spell));

    game.Press(Key::Space);
    EXPECT_FALSE(Mage().IsVisible() || SpellPanel().IsVisible());
}

}  // namespace
}  // namespace game
