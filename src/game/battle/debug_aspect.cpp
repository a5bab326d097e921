/*
 * Reads and changes the running battle for debugging: it sets health and mana, kills or spawns
 * enemies and forces casts. InjectFrom must come first, since it supplies both the battle's world
 * and the static data that spells are looked up in. The operations then reach the world through
 * Battle(), and mostly leave records, triggers or requests there for the battle's systems to pick
 * up.
 */
#include "game/battle/debug_aspect.hpp"

#include <stdexcept>

#include "engine/ecs/systems.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/data/static_data.hpp"

namespace game {
namespace {

// A plain amount of damage and no kill flag, so it has to stay above the health that an enemy can
// have.
constexpr float DeadlyDamage = 10'000'000;

// Returns a list of its own and not the live query, so callers can add and delete records of these
// enemies while they loop.
std::vector<Entity> AliveEnemies(const GameAspect& battle, EnemyId id) {
    std::vector<Entity> enemies = battle.AliveEnemiesIt.ToVector();
    std::erase_if(enemies, [&](Entity enemy) { return battle.Enemies.Get(enemy).Id != id; });
    return enemies;
}

}  // namespace

void DebugAspect::InjectFrom(const engine::SystemList& battle) {
    _gameAspect = battle.Get<GameAspect>();
    _staticData = &battle.Get<StaticData>().GameDTO();
}

GameAspect& DebugAspect::Battle() const {
    if (!_gameAspect) throw std::logic_error("No battle is running");
    return *_gameAspect;
}

bool DebugAspect::EnemySpawned() const {
    return !Battle().AliveEnemiesIt.IsEmpty();
}

float DebugAspect::GetPlayerHealth() const {
    const GameAspect& battle = Battle();
    // PlayerEntity() needs a player to exist, so the empty query is answered first.
    return battle.PlayersIt.IsEmpty() ? 0 : battle.Health.Get(battle.PlayerEntity()).Value;
}

void DebugAspect::SetPlayerHealth(float health, bool isDebug) {
    GameAspect& battle = Battle();
    for (const Entity player : battle.PlayersIt) {
        battle.Health.Get(player).Value = health;
        // InteractionReactionIt picks up characters by this record. GetOrAdd lets the call be
        // repeated before the record is gone.
        if (isDebug) battle.InteractionReaction.GetOrAdd(player);
    }
}

float DebugAspect::GetPlayerMana() const {
    const GameAspect& battle = Battle();
    return battle.PlayersIt.IsEmpty() ? 0 : battle.Mana.Get(battle.PlayerEntity()).Value;
}

void DebugAspect::SetPlayerMana(float manaValue) {
    GameAspect& battle = Battle();
    for (const Entity player : battle.PlayersIt) battle.Mana.Get(player).Value = manaValue;
}

void DebugAspect::KillAllEnemies() {
    GameAspect& battle = Battle();
    for (const Entity enemy : battle.AliveEnemiesIt) {
        // The tag is on the enemy before the damage is even requested, so the death that follows
        // can be told from an ordinary one.
        battle.DebugTags.GetOrAdd(enemy);
        battle.DealDamage({.SpellId = SpellId::Default, .Target = enemy}, DeadlyDamage);
    }
}

void DebugAspect::SpawnNextEnemies() {
    Battle().ClearRoom();
}

void DebugAspect::SpawnEnemyById(EnemyId id, int posIndex, bool isPassive) {
    GameAspect& battle = Battle();
    battle.ClearRoom();
    // The tag sits on the rooms entity, beside the trigger that ClearRoom has just left there. A
    // second call overwrites it, so the last enemy asked for wins.
    battle.DebugTags.GetOrAdd(battle.RoomsEntity()) = {id, posIndex, isPassive};
}

void DebugAspect::SetEnemyCastSpell(EnemyId selectedEnemyId, SpellId spellToCast) {
    GameAspect& battle = Battle();
    for (const Entity enemy : AliveEnemies(battle, selectedEnemyId)) {
        battle.SelectedSpells.GetOrAdd(enemy).SpellData = battle.SpellsList.GetOrAdd(enemy).Find(spellToCast);
        // Writes the current state directly. A RequestState would wait in NextStates and could
        // lose to a higher state.
        battle.CurrentStates.GetOrAdd(enemy).State = StateType::StartAttack;
    }
}

void DebugAspect::SetEnemyCastSimpleSpell(EnemyId selectedEnemyId) {
    GameAspect& battle = Battle();
    for (const Entity enemy : AliveEnemies(battle, selectedEnemyId)) {
        battle.SelectedSpells.TryDel(enemy);
        // The list goes along with the choice, so that no spell is left in the enemy's records to
        // choose from.
        battle.SpellsList.TryDel(enemy);
        battle.CurrentStates.GetOrAdd(enemy).State = StateType::StartAttack;
    }
}

void DebugAspect::SetPlayerCastSpell(ElementType simpleElement) {
    GameAspect& battle = Battle();
    // With a single rune the damage multiplier is the first entry of SpellLengthMultipliers.
    battle.CastPlayerSpell(MakeWildSpellMessage(_staticData->PlayerDto, {simpleElement}), 1);
}

void DebugAspect::SetPlayerCastSpell(SpellId spellId) {
    GameAspect& battle = Battle();
    const SpellDTO& spell = _staticData->Spell(spellId);
    // A placeholder spell has no actions, and so no first level.
    const int level = std::min(1, spell.MaxLevel());
    // Two equal runes give the cast a main element, Water. Two different ones would tie and give
    // None.
    battle.CastPlayerSpell(MakeSpellMessage(spell, {ElementType::Water, ElementType::Water}), level);
}

}  // namespace game
