#include <algorithm>

#include <fmt/core.h>

#include "game/app/states/battle_states.hpp"
#include "game/app/states/menu_states.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/tour.hpp"

namespace test {

using namespace game;
using engine::EnumName;

namespace {

void StartBattle(Tour& tour) {
    tour.Click("Play");
    tour.RunTo<BattleState>();
    tour.Await("the first enemy", [&] { return tour.Service<DebugAspect>().EnemySpawned(); });
}

// Clears the field, refreshes the mage and walks him into that room of the level.
void WalkTo(Tour& tour, int room) {
    GameAspect& battle = *tour.Battle();
    auto& debug = tour.Service<DebugAspect>();
    debug.KillAllEnemies();
    tour.Run(1);
    debug.SetPlayerHealth(battle.Health.Get(battle.PlayerEntity()).MaxValue, true);
    debug.SetPlayerMana(battle.Mana.Get(battle.PlayerEntity()).MaxValue);
    battle.LevelRoomsDatas.Get(battle.RoomsEntity()).RoomIndex = room - 1;
    battle.ClearRoom();
    tour.Step(2);
    tour.Await("the walk's end", [&] { return battle.MoveLevelIt.IsEmpty(); });
}

// Walks into a fight with these enemies, who have yet to enter.
void Meet(Tour& tour, std::vector<EnemyId> enemies, float healthMultiplier = 1) {
    RoomDTO& room = tour.Service<StaticData>().EditRoom(tour.Service<LevelService>().CurrentLevel(), 0);
    room.EnemiesTypes = std::move(enemies);
    room.HealthMultiplier = healthMultiplier;
    WalkTo(tour, 0);
}

void AwaitEntrance(Tour& tour) {
    tour.Await("an entrance", [&] { return tour.Service<DebugAspect>().EnemySpawned(); });
    tour.Run(0.5f);
}

void Enter(Tour& tour, const std::vector<ElementType>& runes) {
    for (const ElementType rune : runes) {
        tour.Tap(EnumName(rune));
        tour.Run(0.1f);
    }
}

// Whether a projectile has come at least this share of its way.
bool HasFlown(const GameAspect& battle, float share) {
    return std::ranges::any_of(battle.ProjectilesIt.ToVector(),
                               [&](Entity shot) { return battle.Projectiles.Get(shot).Transition >= share; });
}

void TourBoons(Tour& tour) {
    const GameDTO& data = tour.Service<StaticData>().GameDTO();
    std::vector<BoonWithPayload> cards;
    for (const CombineBoonDTO& offer : data.BoonRoomDto.CombineBoons) {
        const bool isUpgrade = offer.BoonValues.front().Type == BoonType::SpellUpgrade;
        cards.push_back({offer,
                         isUpgrade ? &data.Spell(SpellId::WaterBubbles) : nullptr,
                         {ElementType::Earth, ElementType::Water, ElementType::Water}});
    }
    const auto& rooms = tour.Service<LevelService>().CurrentLevel().RoomsList;
    WalkTo(tour, std::ranges::find(rooms, RoomType::SpellBoon, &RoomDTO::RoomType)->Id);
    tour.Shoot("new-spell", 1);
    for (size_t i = 0; i < cards.size(); i += 2) {
        tour.Service<Messenger>().Pub(OpenBoonWindow{{cards[i], cards[(i + 1) % cards.size()]}});
        tour.Shoot(fmt::format("boons-{}", i / 2 + 1), 0.5f);
    }
    tour.Click("BoonCard");
    tour.Shoot("walk", 0.5f);
    tour.Await("the next fight", [&] { return tour.Service<DebugAspect>().EnemySpawned(); });
}

}  // namespace

void TourBattleScreen(Tour& tour) {
    tour.SkipToMenu();
    tour.LearnSpells(1);
    StartBattle(tour);
    tour.Click("OpenBook");
    tour.ShootList("book", *tour.Window<BattleMediator>().GetObject().Find("Page"));
    tour.Click("EarthQuake");
    tour.Shoot("recipe");
    TourBoons(tour);

    Meet(tour, {EnemyId::Skaven2, EnemyId::WallEnemy, EnemyId::Mushroom3});
    AwaitEntrance(tour);
    tour.Service<Messenger>().Pub(ChangeRuneState{.Block = true, .Rune = ElementType::Earth});
    Enter(tour, {ElementType::Fire, ElementType::Air});
    tour.Shoot("crowd-and-sealed-rune", 0.3f);
    tour.Service<Messenger>().Pub(ChangeRuneState{.Block = false, .Rune = ElementType::Earth});
    tour.Click("Cast");

    WalkTo(tour, int(tour.Service<LevelService>().CurrentLevel().RoomsList.size()) - 1);
    AutoPlayer player(tour);
    player.Play(8);
    tour.Shoot("boss");
    tour.Click("OpenSettings");
    tour.Shoot("settings");
    tour.Click("InBattle/Leave");
    tour.Shoot("leave");
    tour.Click("Stay");
    if (tour.FindControl("Done")) tour.Click("Done");
    tour.Service<DebugAspect>().KillAllEnemies();
    tour.Service<DebugAspect>().SpawnNextEnemies();
    tour.RunTo<EndBattleState>();
    tour.Shoot("win", 1);

    tour.Click("End");
    tour.RunTo<MenuState>();
    StartBattle(tour);
    tour.Service<DebugAspect>().SetPlayerHealth(1, true);
    tour.RunTo<EndBattleState>(30);
    tour.Shoot("loss", 1);
}

void TourEnemies(Tour& tour) {
    tour.SkipToMenu();
    StartBattle(tour);
    const GameAspect& battle = *tour.Battle();
    for (const EnemyDTO& enemy : tour.Service<StaticData>().GameDTO().EnemyList) {
        const std::string name = EnumName(enemy.Id);
        // The place of the bosses.
        Meet(tour, {EnemyId::Default, enemy.Id});
        tour.Shoot(name + "-1-entrance", 0.4f);
        AwaitEntrance(tour);
        tour.Shoot(name + "-2-idle");
        tour.Await("an attack", [&] { return HasFlown(battle, 0.2f); });
        tour.Shoot(name + "-3-attack");
        tour.Service<DebugAspect>().KillAllEnemies();
        tour.Shoot(name + "-4-death", 0.4f);
    }
}

void TourSpells(Tour& tour) {
    tour.SkipToMenu();
    tour.LearnSpells(2);
    StartBattle(tour);
    GameAspect& battle = *tour.Battle();
    const auto meet = [&](std::vector<EnemyId> enemies) {
        Meet(tour, std::move(enemies), 5);
        AwaitEntrance(tour);
        for (const Entity enemy : battle.AliveEnemiesIt) battle.AttackTimers.Get(enemy).Reload = 60;
    };
    const auto cast = [&](const std::string& name, const std::vector<ElementType>& runes) {
        Enter(tour, runes);
        tour.Tap("Cast");
        // Some spells are on their target at once.
        const bool flies = tour.RunUntil([&] { return HasFlown(battle, 0.5f); }, 0.9f);
        tour.Shoot(name + "-1-flight");
        if (flies) tour.Await("an impact", [&] { return !HasFlown(battle, 0.5f); });
        tour.Shoot(name + "-2-impact", 0.12f);
    };

    const std::vector crowd{EnemyId::Mushroom2, EnemyId::Mushroom1_WaterRes, EnemyId::Skaven1};
    meet(crowd);
    cast("WildMagic", {ElementType::Fire});
    for (const auto& [spell, level] : tour.Service<PurchaseService>().GetAvailableSpells()) {
        const std::string name = EnumName(spell->Id);
        meet(crowd);
        cast(name, spell->Recipe());
        tour.Shoot(name + "-3-effect", 0.6f);
        if (spell->TargetType != TargetType::Enemy) continue;
        meet({EnemyId::Default, EnemyId::Ent});
        cast(name + "-boss", spell->Recipe());
    }
}

}  // namespace test
