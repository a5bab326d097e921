/*
 * Drives a timed game through fixed sequences of taps, drags and debug commands, so that each
 * stretch of frames is booked under a named activity. A name given with Begin holds until the next
 * one, which makes its place among the waits and runs decide which frames count for what. The menu
 * and battle tours first finish the tutorial and fill the wallet, then work through screens,
 * spells and enemies. Steps that depend on the game's state wait for it with a limit and throw
 * when it does not come.
 */
#include "playtest/bench/scenarios.hpp"

#include <fmt/core.h>

#include "engine/platform/screen.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/app/states/menu_states.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/spells/spell_upgrade_view.hpp"
#include "playtest/bench/timed_game.hpp"
#include "playtest/campaign_player.hpp"
#include "playtest/tutorial_save.hpp"

namespace test {
namespace {

using namespace game;
using engine::Vec2;

constexpr int Second = TimedGame::FrameRate;

void Await(Playtest& game, std::string_view what, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, 20)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

// Taps a control as soon as it can be reached, and lets what it starts play out.
void Click(TimedGame& game, const std::string& control) {
    Await(game, control, [&] { return game.FindControl(control).has_value(); });
    // Named only after the wait, so the frames spent waiting still belong to the activity before.
    game.Begin("tapping " + control);
    game.Tap(control);
    game.Run(1);
}

void Rest(TimedGame& game, std::string_view screen) {
    // The first run lets the screen settle under the previous name; only the second one counts as
    // idle.
    game.Run(3);
    game.Begin(Idle + std::string(screen));
    game.Run(3);
}

void HealAll(GameAspect& battle) {
    constexpr float Plenty = 5000;
    for (const Entity character : battle.Health.Entities()) {
        Health& health = battle.Health.Get(character);
        // Sets the maximum to 5000 and the value to 3500. The gap of 1500 leaves healing something
        // to do, and the large pool outlasts the blows until the next call.
        health.Value = 0.7f * (health.MaxValue = Plenty);
    }
}

void UnlockSpells(Playtest& game) {
    auto& wallet = game.Service<CurrencyService>();
    wallet.AddResource(CurrencyType::Soft, 1'000'000);
    for (const auto& [id, spell] : game.Service<PurchaseService>().AllPlayerSpellsMap()) {
        // Spells that share a currency add up: three of them with one price type bring 300 of it.
        // Those without levels bring nothing, and TourSpells skips them too.
        if (spell->MaxLevel() > 0) wallet.AddResource(spell->PriceType, 100);
    }
}

void TourSpells(TimedGame& game) {
    // Needs the spells' tab to be open already.
    const auto& tab = game.Window<SpellUpgradeMediator>();
    auto& list = *tab.GetObject().FindInChildren<engine::ScrollView>();
    const Vec2 middle = game.Use<engine::Screen>().Size() / 2.f, pull(0, 400);
    game.Begin(Scrolling);
    // Pulls balance out, four each way and then two each way. Each one covers 800 units, from 400
    // on one side of the middle to 400 on the other.
    for (const float way : {1, 1, 1, 1, -1, -1, -1, -1, 1, 1, -1, -1}) {
        game.Drag(middle - way * pull, middle + way * pull, 0.5f);
        game.Run(0.3f);
    }

    for (const auto& [id, spell] : game.Service<PurchaseService>().AllPlayerSpellsMap()) {
        if (spell->MaxLevel() == 0) continue;
        engine::Object& row = game.Window<SpellUpgradeMediator>().GetSpellUpgradePlank(id)->GetObject();
        game.Begin("opening the page of " + row.Name());
        // Has to come before the tap, whose place is read from the row's picture after the list
        // has moved.
        list.Reveal(row);
        game.Run(0.5f);
        game.Tap(Vec2(row.Find("Picture")->Position()) + Vec2(0, 60));
        game.Run(2);
        Click(game, "Page/Close");
        Click(game, row.Name() + "/Buy");
    }
}

}  // namespace

BusiestFight::BusiestFight(Playtest& game) : _game(game) {
    // The room is changed before the tap on Play, so that the battle is entered with these three
    // enemies.
    game.Service<StaticData>().EditRoom(game.Service<LevelService>().CurrentLevel(), 0).EnemiesTypes = {
        EnemyId::Mushroom1_FireRes, EnemyId::Skaven1_WaterRes, EnemyId::Mushroom3};
    game.Tap("Play");
    // There is no battle to ask until it has been entered, hence the check for null first.
    Await(game, "three enemies", [&] { return game.Battle() && game.Battle()->AliveEnemiesIt.Count() == 3; });
}

void BusiestFight::Stoke() {
    using enum SpellId;
    constexpr SpellId Spells[] = {ChannelFireStorm,     PoisonSpell, MirrorSpell,          FireBall,
                                  TemporaryHealthSpell, Firestorm,   PeriodicHealingSpell, WaterBubbles};
    GameAspect& battle = *_game.Battle();
    auto& debug = _game.Service<DebugAspect>();
    // Done in every frame, so no damage carries over from one frame to the next.
    HealAll(battle);

    constexpr int CastEvery = Second / 4;
    // At 144 frames a second a spell falls due every 36 frames: frame 0 casts the first, frame 36
    // the second, and frame 288 starts the list of eight again.
    if (_frame % CastEvery == 0) debug.SetPlayerCastSpell(Spells[_frame / CastEvery % std::size(Spells)]);
    if (_frame % Second == 0) {
        _game.Service<CurrencyService>().AddResource(CurrencyType::Soft, 10, /*autoSave=*/true, {}, /*fly=*/true);
        debug.SetPlayerMana(battle.Mana.Get(battle.PlayerEntity()).MaxValue);
    }

    // A rune, a rune and the cast, each held for one frame.
    constexpr int TapEvery = Second / 3;
    const auto& screen = _game.Window<BattleMediator>();
    // Taps are 48 frames apart: those at frames 0 and 48 go to the rune, the one at 96 to the cast
    // button, and 144 begins the next round.
    const engine::Object& control = _frame / TapEvery % 3 == 2 ? screen.ActivateSpellButton().GetObject()
                                                               : screen.Rune(ElementType::Fire).GetObject();
    // Moves the frame counter on, so whatever depends on `_frame` has to stand above. Remainder 0
    // puts the finger down, 1 lifts it, and the other 46 frames send nothing.
    if (const int held = _frame++ % TapEvery; held < 2) {
        _game.Host().Inject(engine::TouchEvent{0, held == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                                               _game.Use<engine::Screen>().ToPixels(control.WorldRect().Center())});
    }
}

void EnterMenu(Playtest& game) {
    SaveStepsDone(game);
    game.RunTo<MenuState>();
}

void PlayFirstMinutes(TimedGame& game) {
    game.Begin("the first minutes");
    game.RunTo<IState>();
    // The whole stretch stays under one name, since nothing here calls Begin again.
    CampaignPlayer(game, {}).Play(240);
}

void TourMenu(TimedGame& game) {
    game.Begin("the menu's first moments");
    EnterMenu(game);
    UnlockSpells(game);
    // The spells come last because TourSpells carries on from their tab.
    for (const char* tab : {"VersusTab", "BattleTab", "StatsTab", "ShopTab", "SpellsTab"}) {
        Click(game, tab);
        Rest(game, tab);
    }
    TourSpells(game);
    for (const char* control : {"StatsTab", "Damage/Buy", "ShopTab", "RARE/Buy", "Open", "Collect", "OpenSettings"}) {
        Click(game, control);
    }
}

void TourBattle(TimedGame& game) {
    game.Begin("walking into battle");
    EnterMenu(game);
    UnlockSpells(game);
    BusiestFight fight(game);
    game.Begin(Fighting);
    // Makes 2880 frames. Stoke injects the input first and Step then runs the frame that receives
    // it.
    for (int frame = 0; frame < 20 * Second; ++frame) {
        fight.Stoke();
        game.Step();
    }

    auto& debug = game.Service<DebugAspect>();
    const GameDTO& data = game.Service<StaticData>().GameDTO();
    const auto playOut = [&](float seconds) {
        // Restores everyone before each stretch, so that wear from earlier spells does not add up
        // over the tour.
        HealAll(*game.Battle());
        game.Run(seconds);
    };
    for (const auto& [id, spell] : game.Service<PurchaseService>().AllPlayerSpellsMap()) {
        game.Begin("casting " + spell->Name);
        debug.SetPlayerCastSpell(id);
        playOut(2);
    }
    // Each entrance counts as a room, so the way is started again every time.
    const auto spawn = [&](EnemyId id, bool isPassive) {
        game.Begin(fmt::format("spawning {}", engine::EnumName(id)));
        // Clears the room first, so that the entrance is measured without the previous enemy.
        debug.KillAllEnemies();
        game.Battle()->LevelRoomsDatas.Get(game.Battle()->RoomsEntity()).RoomIndex = -1;
        debug.SpawnEnemyById(id, 1, isPassive);
        playOut(4);
    };
    for (const EnemyDTO& enemy : data.EnemyList) spawn(enemy.Id, false);
    spawn(EnemyId::Mushroom1, true);
    // These ten seconds, and the first three of Rest, still count as spawning; only what follows
    // is booked as idle.
    playOut(10);
    Rest(game, "battle");
}

}  // namespace test
