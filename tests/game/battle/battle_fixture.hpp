#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/views/characters/character_view.hpp"
#include "playtest/battle_rig.hpp"
#include "support/game_engine.hpp"

namespace game {

// A battle on the shipped views with round figures of its own, which a test may change in _data before
// it starts. A frame is exactly 1/64 s, so that timers run out in a known run.
//
// The mage has 200 health, 20 of 20 mana that does not come back, and runes that deal 10 and cost 4.
// Every enemy has 1000 health, hits for 12, drops 5 mana and 7 coins, and reloads for an hour.
class BattleTest : public testing::Test {
protected:
    static constexpr int FrameRate = 64;
    static constexpr float Frame = 1.f / FrameRate;
    static constexpr EnemyId Foe = EnemyId::Mushroom2;
    static constexpr auto Fire = ElementType::Fire;
    static constexpr auto Water = ElementType::Water;
    static constexpr auto Air = ElementType::Air;
    static constexpr auto Earth = ElementType::Earth;

    BattleTest();

    EnemyDTO& EnemyData(EnemyId id);
    UpgradableStat& Stat(StatType type);
    LevelDTO& LevelData() { return _data.LocationsList[0].Levels[0]; }
    static RoomDTO BattleRoom(std::vector<EnemyId> enemies);

    // Made from _data on first use.
    test::BattleRig& Rig();
    template <class Service>
    Service& Get() {
        return Rig().Get<Service>();
    }
    template <class Message>
    void Publish(Message message) {
        Get<Messenger>().Pub(std::move(message));
    }

    // Builds the world for a level of these rooms; it has not run yet.
    void Start(std::vector<RoomDTO> rooms, bool autoAttack = false);
    // Plays on until these enemies of the first of two rooms have entered, and the mage stands ready.
    void Fight(std::vector<EnemyId> enemies = {Foe});

    GameAspect& World() { return Rig().World().Aspect(); }
    Entity Mage() { return World().PlayerEntity(); }
    // In the order of the room's list.
    Entity EnemyAt(size_t index) { return World().Enemies.Entities().at(index); }
    float& HealthOf(Entity character) { return World().Health.Get(character).Value; }
    Mana& MageMana() { return World().Mana.Get(Mage()); }
    StateType StateOf(Entity character) { return World().StateOf(character); }
    engine::Vec3 PositionOf(Entity character) { return World().ViewOf(character).Transform().Position(); }
    int RoomIndex() { return World().LevelRoomsDatas.Get(World().RoomsEntity()).RoomIndex; }

    void Step(int runs = 1) { _engine.Step(runs); }
    void Run(float seconds) { _engine.Run(seconds); }
    // How many runs it takes until the condition holds. Throws after a minute.
    int RunsUntil(const std::function<bool()>& condition);
    int RunsUntil(Entity character, StateType state);

    // A spell with one action for each that the figures name, in their order. It takes half a second to cast.
    static SpellMessage MakeCast(std::vector<ActionStat> figures, std::vector<ElementType> runes = {Fire},
                                 SpellId id = SpellId::FireBall);
    static SpellMessage Bolt(float damage) { return MakeCast({{ActionType::MakeDamage, StatType::Damage, damage}}); }
    // Casts at the top level without the mage's animation, and runs once.
    void Release(const SpellMessage& cast);
    // Runs until nothing flies any more.
    void Land();
    // A hit that lands in the next run.
    void Hit(Entity target, float damage, SpellId spell = SpellId::Default, Entity sender = {});
    // Cuts the enemy's reload short, and runs until its attack has left it.
    void Provoke(Entity enemy);

    // The texts of the floating numbers, oldest first.
    std::vector<std::string> Numbers();
    int TimesPlayed(std::string_view sound) const;

    test::GameEngine _engine;
    GameDTO _data;
    bool _wildMagic = false;

private:
    std::optional<test::BattleRig> _rig;
};

}  // namespace game
