/*
 * Plays the chapters of the tour that take place in battle. Each goes to the menu, enters a battle
 * with `StartBattle` and then uses the `GameAspect` of that battle, which must exist before the
 * other helpers are called. One chapter lets the automatic player walk through a whole level,
 * while the rest stay in one battle and have `Meet` fill its first room again and again. Pictures
 * are timed by the state of the battle, such as how far a projectile has flown or an entrance has
 * come, and not by fixed delays alone.
 */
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
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/tour.hpp"

namespace test {

using namespace game;
using engine::EnumName;

namespace {

// Throws through `Await` if no enemy comes in time. The extra half second lets the entrance settle
// before a picture or a cast.
void AwaitEntrance(Tour& tour) {
    tour.Await("an entrance", [&] { return tour.Service<DebugAspect>().EnemySpawned(); });
    tour.Run(0.5f);
}

void StartBattle(Tour& tour) {
    tour.Click("Play");
    tour.RunTo<BattleState>();
    AwaitEntrance(tour);
}

// With no more damage than it takes, since the number shows.
void SlayEnemies(GameAspect& battle) {
    for (const Entity enemy : battle.AliveEnemiesIt) {
        battle.DebugTags.GetOrAdd(enemy);
        battle.DealDamage({.Target = enemy}, battle.Health.Get(enemy).Value);
    }
}

// Does nothing for a mage in full health, so it can be called at each check of a condition.
void HealMage(Tour& tour) {
    const GameAspect& battle = *tour.Battle();
    const Health& health = battle.Health.Get(battle.PlayerEntity());
    // Each time shows a number over him.
    if (health.Value < health.MaxValue) tour.Service<DebugAspect>().SetPlayerHealth(health.MaxValue, true);
}

// Clears the field and walks into the first room anew, where these enemies are about to enter.
void Meet(Tour& tour, std::vector<EnemyId> enemies, float healthMultiplier = 1) {
    // This changes the game's loaded data, which lasts until the next `Meet` writes over it. The
    // multiplier is written each time too, so an earlier one does not linger.
    RoomDTO& room = tour.Service<StaticData>().EditRoom(tour.Service<LevelService>().CurrentLevel(), 0);
    room.EnemiesTypes = std::move(enemies);
    room.HealthMultiplier = healthMultiplier;

    GameAspect& battle = *tour.Battle();
    SlayEnemies(battle);
    // Gives the deaths time to play out before the room is cleared.
    tour.Run(1);
    HealMage(tour);
    // Adds a whole maximum, which is enough however much the last cast has used.
    battle.RequestMana(ManaOpType::Add, battle.Mana.Get(battle.PlayerEntity()).MaxValue);
    // Clearing a room leads to the one after it, so from -1 the mage walks into room 0, the one
    // just edited.
    battle.LevelRoomsDatas.Get(battle.RoomsEntity()).RoomIndex = -1;
    battle.ClearRoom();
    // The walk has to have begun before its end is awaited, or the condition could hold at once.
    tour.Step(2);
    tour.Await("the walk's end", [&] { return battle.MoveLevelIt.IsEmpty(); });
}

// Lets the automatic player, who cannot lose, play until the mage is in that room.
void PlayTo(Tour& tour, int room) {
    // The index must match exactly, so a room already passed is never reached again: within a
    // battle, ask for rooms in ascending order. Callers pass a room's `Id`, which has to count as
    // `RoomIndex` does.
    const GameAspect& battle = *tour.Battle();
    const auto isThere = [&] {
        // Healing at each check is what keeps the mage from losing.
        HealMage(tour);
        return battle.LevelRoomsDatas.Get(battle.RoomsEntity()).RoomIndex == room && battle.MoveLevelIt.IsEmpty();
    };
    if (!AutoPlayer(tour).PlayUntil(isThere)) throw std::runtime_error(fmt::format("Room {} was not reached", room));
}

void Enter(Tour& tour, const std::vector<ElementType>& runes) {
    for (const ElementType rune : runes) {
        tour.Tap(EnumName(rune));
        tour.Run(0.1f);
    }
}

// Whether a projectile has come at least this share of its way.
bool HasFlown(const GameAspect& battle, float share) {
    // A share of 0 asks whether there is any projectile at all. Whose it is makes no difference,
    // so callers see to it that the right one is in the air.
    return std::ranges::any_of(battle.ProjectilesIt.ToVector(),
                               [&](Entity shot) { return battle.Projectiles.Get(shot).Transition >= share; });
}

// Whether an enemy is far enough into its entrance to be seen. A leap comes into view only at its very end.
bool IsEntering(const GameAspect& battle) {
    // `Timer` runs down to 0. An entrance of 4 seconds counts once more than 1.5 have passed, that
    // is, with `Timer` below 2.5. One of a single second never gets that far, and counts only in
    // its last 0.06.
    return std::ranges::any_of(battle.EnemyStatesIt.ToVector(), [&](Entity enemy) {
        if (!battle.Spawn.Has(enemy)) return false;
        const Spawn& entrance = battle.Spawn.Get(enemy);
        return entrance.Timer < entrance.Duration * 0.06f || entrance.Duration - entrance.Timer > 1.5f;
    });
}

void TourBoons(Tour& tour) {
    const GameDTO& data = tour.Service<StaticData>().GameDTO();
    std::vector<BoonWithPayload> cards;
    for (const CombineBoonDTO& offer : data.BoonRoomDto.CombineBoons) {
        // An upgrade card needs a spell to speak of, and any will do for a picture. The runes are
        // given to all the cards, whether or not their boon uses them.
        const bool isUpgrade = offer.BoonValues.front().Type == BoonType::SpellUpgrade;
        cards.push_back({offer,
                         isUpgrade ? &data.Spell(SpellId::WaterBubbles) : nullptr,
                         {ElementType::Earth, ElementType::Water, ElementType::Water}});
    }
    // Cards are shown in pairs, and an odd last one is joined by the first: five cards give 0 and
    // 1, 2 and 3, 4 and 0.
    for (size_t i = 0; i < cards.size(); i += 2) {
        tour.Service<Messenger>().Pub(OpenBoonWindow{{cards[i], cards[(i + 1) % cards.size()]}});
        tour.Shoot(fmt::format("boons-{}", i / 2 + 1), 0.5f);
    }
}

// Casts the spell in place of whatever has been entered, and catches it in the air with the next runes in the slots.
void ShootFight(Tour& tour, std::string_view name, SpellId spell) {
    GameAspect& battle = *tour.Battle();
    // The automatic player may have left runes in the slots. They are undone one at a time, since
    // the recipe would otherwise be added to them.
    AwaitEntrance(tour);
    while (!tour.Window<BattleMediator>().EnteredRunes().empty()) tour.Click("Undo");
    Enter(tour, tour.Service<StaticData>().GameDTO().Spell(spell).Recipe());
    tour.Tap("Cast");
    // Entered while the spell is in the air, which takes 0.2 seconds of its flight.
    Enter(tour, {ElementType::Air, ElementType::Water});
    tour.Await("a spell in flight", [&] { return HasFlown(battle, 0.4f); });
    tour.Shoot(name);
}

}  // namespace

// Two battles: the first is played through to a win, the second is lost on purpose. Each has its
// own `GameAspect`, so it is asked for again where needed and not kept in a variable.
void TourBattleScreen(Tour& tour) {
    tour.SkipToMenu();
    // Done before the battle, which needs the fire ball and the waterfall among the owned spells.
    tour.LearnSpells(1);
    StartBattle(tour);
    tour.Click("OpenBook");
    tour.ShootList("book", *tour.Window<BattleMediator>().GetObject().Find("Page"));
    tour.Click("EarthQuake");
    tour.Shoot("recipe");

    const auto& rooms = tour.Service<LevelService>().CurrentLevel().RoomsList;
    // The level must have a room of the type asked for, as the result of the search is
    // dereferenced.
    const auto firstRoom = [&](RoomType type) { return std::ranges::find(rooms, type, &RoomDTO::RoomType)->Id; };
    PlayTo(tour, firstRoom(RoomType::Boon));
    TourBoons(tour);
    // Takes a card from the last window that `TourBoons` left open, which lets the mage walk on.
    tour.Click("BoonCard");
    tour.ShootStrip("walk", 3, 0.6f);
    // Stops one room short of the new spell, where there is still a fight to show.
    PlayTo(tour, firstRoom(RoomType::SpellBoon) - 1);
    ShootFight(tour, "fight", SpellId::FireBall);
    PlayTo(tour, firstRoom(RoomType::SpellBoon));
    tour.Shoot("new-spell", 0.5f);
    PlayTo(tour, rooms.back().Id);
    ShootFight(tour, "boss", SpellId::WaterFall);
    tour.Click("OpenSettings");
    tour.Shoot("settings");
    tour.Click("InBattle/Leave");
    tour.Shoot("leave");
    // Backs out of leaving, as the battle has still to be won.
    tour.Click("Stay");
    tour.Click("Continue");
    SlayEnemies(*tour.Battle());
    tour.Run(1);
    tour.Service<DebugAspect>().SpawnNextEnemies();
    tour.RunTo<EndBattleState>();
    tour.Shoot("win", 1);

    tour.Click("End");
    tour.RunTo<MenuState>();
    // Chosen in the menu, so that the second battle starts with the other pad.
    tour.Service<SelectRhombusDebugService>().RhombusType = RhombusType::MiddleButton2;
    StartBattle(tour);
    tour.Shoot("square-pad");
    tour.Service<Messenger>().Pub(ChangeRuneState{.Block = true, .Rune = ElementType::Earth});
    tour.Shoot("sealed-rune", 0.3f);
    // With one point of health left and nothing cast, the next blow brings the death awaited
    // below.
    tour.Service<DebugAspect>().SetPlayerHealth(1, true);
    tour.Await("the mage's death", [&] { return tour.Battle()->Death.Has(tour.Battle()->PlayerEntity()); });
    tour.Shoot("death", 0.2f);
    tour.RunTo<EndBattleState>();
    tour.Shoot("loss", 1);
}

void TourEnemies(Tour& tour) {
    tour.SkipToMenu();
    StartBattle(tour);
    GameAspect& battle = *tour.Battle();
    for (const EnemyDTO& enemy : tour.Service<StaticData>().GameDTO().EnemyList) {
        const std::string name = EnumName(enemy.Id);
        // The place of the bosses.
        Meet(tour, {EnemyId::Default, enemy.Id});
        // Has to come before `AwaitEntrance`, which returns only when the entrance is over.
        tour.Await("an enemy", [&] { return IsEntering(battle); });
        tour.Shoot(name + "-1-entrance");
        AwaitEntrance(tour);
        tour.Shoot(name + "-2-idle");
        // The mage casts nothing in this chapter, so a projectile here is the enemy's.
        tour.Await("an attack", [&] { return HasFlown(battle, 0.2f); });
        tour.Shoot(name + "-3-attack");
        SlayEnemies(battle);
        tour.Shoot(name + "-4-death", 0.4f);
    }
}

// Every room of three, as the locations have them.
void TourCrowds(Tour& tour) {
    tour.SkipToMenu();
    // Copied before the battle starts, because `Meet` writes over the enemies of a room in the
    // same data. The room number has two digits so that room 2 sorts before room 10.
    std::map<std::string, std::vector<EnemyId>> crowds;
    for (const LocationDTO& location : tour.Service<StaticData>().GameDTO().LocationsList) {
        for (const RoomDTO& room : location.Levels.front().RoomsList) {
            if (room.EnemiesTypes.size() < 3) continue;
            crowds[fmt::format("{}-{:02}", EnumName(location.LocationId), room.Id)] = room.EnemiesTypes;
        }
    }
    StartBattle(tour);
    for (const auto& [name, enemies] : crowds) {
        Meet(tour, enemies);
        AwaitEntrance(tour);
        tour.Shoot(name);
    }
}

void TourSpells(Tour& tour) {
    tour.SkipToMenu();
    // The level is the number of a spell's actions that work, so at level 2 the second one shows
    // as well.
    tour.LearnSpells(2);
    StartBattle(tour);
    GameAspect& battle = *tour.Battle();
    const auto meet = [&](std::vector<EnemyId> enemies) {
        // Five times the health, so that the enemies live long enough to show what a spell does to
        // them.
        Meet(tour, std::move(enemies), 5);
        AwaitEntrance(tour);
        for (const Entity enemy : battle.AliveEnemiesIt) {
            // Passive enemies send nothing of their own, so the projectiles that `HasFlown` finds
            // belong to the spell. The idle state also stops an attack already begun.
            battle.IsPassive.Add(enemy);
            battle.CurrentStates.Get(enemy).State = StateType::Idle;
        }
    };
    const auto cast = [&](const std::string& name, const std::vector<ElementType>& runes) {
        Enter(tour, runes);
        tour.Tap("Cast");
        // Some spells are on their target at once.
        const bool flies = tour.RunUntil([&] { return HasFlown(battle, 0); }, 1.2f);
        // A spell that showed no projectile within 1.2 seconds skips both waits, which would
        // otherwise throw.
        if (flies) tour.Await("a flight", [&] { return HasFlown(battle, 0.6f); });
        tour.Shoot(name + "-1-flight");
        // The impact is taken to be the moment when no projectile is past 60% of its way any more,
        // since one that lands is gone.
        if (flies) tour.Await("an impact", [&] { return !HasFlown(battle, 0.6f); });
        tour.Shoot(name + "-2-impact", 0.12f);
    };

    const std::vector crowd{EnemyId::Mushroom2, EnemyId::Mushroom1_WaterRes, EnemyId::Skaven1};
    const std::vector bosses{EnemyId::Ent, EnemyId::Vraska, EnemyId::BossEnemy};
    size_t bossesMet = 0;
    meet(crowd);
    // A single rune that matches no recipe is cast as wild magic.
    cast("WildMagic", {ElementType::Fire});
    for (const auto& [spell, level] : tour.Service<PurchaseService>().GetAvailableSpells()) {
        const std::string name = EnumName(spell->Id);
        meet(crowd);
        cast(name, spell->Recipe());
        tour.Shoot(name + "-3-effect", 0.6f);
        if (spell->TargetType != TargetType::Enemy) {
            // Lets the ward wear off.
            SlayEnemies(battle);
            // The field is empty meanwhile, so nothing disturbs the wait, and the next spell's
            // pictures do not show this one's effect.
            tour.Run(15);
            continue;
        }
        // The bosses take turns: the first, fourth and seventh spells aimed at enemies all meet
        // the first boss.
        meet({EnemyId::Default, bosses[bossesMet++ % bosses.size()]});
        cast(name + "-boss", spell->Recipe());
    }
}

}  // namespace test
