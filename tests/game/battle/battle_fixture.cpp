/*
 * Sets up battles with round figures and plays them run by run for tests that look straight into
 * the battle's world. The constructor flattens the shipped data, which a test may go on changing
 * until something first asks for the rig. Start puts the rooms into that data and only then has
 * the rig made from it. The waiting helpers step the engine until a condition holds and count the
 * runs, so a test can assert exact timing.
 */
#include "game/battle/battle_fixture.hpp"

#include "engine/ui/text.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/toolkit/helper.hpp"
#include "game/views/damage_view.hpp"

namespace game {

BattleTest::BattleTest() : _data(test::BattleRig::ShippedData(_engine)) {
    _engine.SetFrameRate(FrameRate);
    PlayerDTO& mage = _data.PlayerDto;
    mage.StartMana = mage.MaxMana = 20;
    mage.AutoAttackReloadTime = 1;
    for (ElementDTO& rune : mage.MagickElementsList) rune.Manacost = 4;
    Stat(StatType::HealthPoints).StartValue = 200;
    Stat(StatType::Damage).StartValue = 10;
    Stat(StatType::ManaRegen).StartValue = 0;
    for (EnemyDTO& enemy : _data.EnemyList) {
        // Only the Id is carried over; a field not named here falls back to its default instead of
        // keeping its shipped value. The right side is built in full before it is assigned, so
        // enemy.Id is still the old one.
        enemy = {.Id = enemy.Id,
                 .Reward = 7,
                 .Health = 1000,
                 .Damage = 12,
                 .RageDamage = 3,
                 .AttackCooldown = 3600,
                 .AttackDuration = 1,
                 .MaxRage = 1,
                 .AttackFlyTime = 0.05f,
                 .DropManaAmount = 5};
    }
    LevelData().DifficultyMultipliers = {{Difficulty::Easy, 1, 1, 1}};
}

EnemyDTO& BattleTest::EnemyData(EnemyId id) {
    // The id must be in the data, as the result of the search is not checked. The same holds for
    // Stat below.
    return *std::ranges::find(_data.EnemyList, id, &EnemyDTO::Id);
}

UpgradableStat& BattleTest::Stat(StatType type) {
    return *std::ranges::find(_data.PlayerDto.UpgradableStats, type, &UpgradableStat::Type);
}

RoomDTO BattleTest::BattleRoom(std::vector<EnemyId> enemies) {
    return {.HealthMultiplier = 1,
            .DamageMultiplier = 1,
            .GoldMultiplier = 1,
            .RoomType = RoomType::Battle,
            .EnemiesTypes = std::move(enemies)};
}

test::BattleRig& BattleTest::Rig() {
    // Get, Publish and World all come through here, so any of them fixes _data and _wildMagic for
    // the test.
    if (!_rig) _rig.emplace(_engine, _data, _wildMagic);
    return *_rig;
}

void BattleTest::Start(std::vector<RoomDTO> rooms, bool autoAttack) {
    // Also thrown when a test has merely asked for a service or a listener before Start.
    if (_rig) throw std::logic_error("The level cannot change once the services are made");
    LevelData().RoomsList = std::move(rooms);
    Rig().Start(autoAttack);
}

void BattleTest::Fight(std::vector<EnemyId> enemies) {
    // The second room keeps a cleared first one from ending the level. The list is copied, since
    // its size is needed below.
    Start({BattleRoom(enemies), BattleRoom({Foe})});
    RunsUntil([&] { return World().AliveEnemiesIt.Count() == enemies.size() && StateOf(Mage()) == StateType::Idle; });
    Step();
}

int BattleTest::RunsUntil(const std::function<bool()>& condition) {
    for (int runs = 0; runs < 60 * FrameRate; ++runs) {
        // Checked before the step, so a condition that already holds gives 0. The limit is 60 * 64
        // = 3840 runs.
        if (condition()) return runs;
        Step();
    }
    throw std::runtime_error("What the test waits for did not happen in a minute");
}

int BattleTest::RunsUntil(Entity character, StateType state) {
    return RunsUntil([&] { return StateOf(character) == state; });
}

SpellMessage BattleTest::MakeCast(std::vector<ActionStat> figures, std::vector<ElementType> runes, SpellId id) {
    SpellDTO spell{.Id = id, .TargetsNumber = 1, .FlyTime = 0.05f, .CastTime = 0.5f, .TargetType = TargetType::Enemy};
    // Reads the figures before the next line moves them away.
    for (const ActionStat& figure : figures) Helper::TryAdd(spell.ActionTypes, figure.Action);
    spell.Stats = std::move(figures);
    return MakeSpellMessage(spell, runes);
}

void BattleTest::Release(const SpellMessage& cast) {
    // The level passed is the number of actions: a cast with two actions goes out at level 2.
    World().CastPlayerSpell(cast, int(cast.ActionTypes.size()));
    Step();
}

void BattleTest::Land() {
    RunsUntil([this] { return World().InteractionTransfer.Entities().empty(); });
}

void BattleTest::Hit(Entity target, float damage, SpellId spell, Entity sender) {
    World().DealDamage({spell, target, sender}, damage);
}

void BattleTest::Provoke(Entity enemy) {
    // The timer can only be cut once the enemy is reloading, so that is awaited first.
    RunsUntil([&] { return World().ReloadAttack.Has(enemy); });
    World().ReloadAttack.Get(enemy).Timer = 0;
    RunsUntil([&] { return World().MakeAttack.Has(enemy); });
}

std::vector<std::string> BattleTest::Numbers() {
    std::vector<std::string> texts;
    for (const Entity number : World().DamageDisplayIt) {
        texts.push_back(World().DamageDisplay.Get(number).View->GetObject().FindInChildren<engine::Text>()->GetText());
    }
    return texts;
}

int BattleTest::TimesPlayed(std::string_view sound) const {
    return int(std::ranges::count(_engine.Host().Sounds(), sound, &engine::HeadlessHost::Sound::Name));
}

}  // namespace game
