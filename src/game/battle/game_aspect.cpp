/*
 * Carries out the moves that battle systems share by leaving records behind and not by changing
 * the outcome on the spot. State requests gather in NextStates, while casts, mana changes, damage
 * and healing each become a new entity that a query then finds. Health, mana and current states
 * therefore stay as they are until a system handles the record.
 */
#include "game/battle/game_aspect.hpp"

#include "game/data/game_const.hpp"

namespace game {

GameAspect::GameAspect() = default;
GameAspect::~GameAspect() = default;

void GameAspect::RequestState(Entity character, StateType state) {
    // Requests pile up in one record, so systems that ask in the same run don't overwrite each
    // other.
    NextStates.GetOrAdd(character).States.push_back(state);
}

void GameAspect::RequestStun(Entity character, float duration) {
    RequestState(character, StateType::Disable);
    // RequestState has just ensured that the NextStates record exists, so it must come first. The
    // record has one duration for all its requests: stuns of 2 and then 3 before the switch leave
    // 3.
    if (!Disable.Has(character)) NextStates.Get(character).ExternalDuration = duration;
}

void GameAspect::RequestMana(ManaOpType type, float amount) {
    NewEntityWith(ManaOperation, {.Amount = amount, .Target = PlayerEntity(), .Type = type});
}

void GameAspect::ClearRoom() {
    // Asking twice before the trigger is handled still leaves one trigger.
    RoomClearTriggers.GetOrAdd(RoomsEntity());
}

void GameAspect::DealDamage(const game::InteractionTransfer& route, float damage) {
    const Entity transfer = NewTransfer(route);
    MakeDamage.Add(transfer).Damage = damage;
    // DamageTriggerIt wants the route, the damage and this trigger on one entity. Without the
    // trigger the damage would not be found.
    InteractionTriggers.Add(transfer);
}

void GameAspect::DealHeal(const game::InteractionTransfer& route, const game::MakeHeal& heal) {
    const Entity transfer = NewTransfer(route);
    MakeHeal.Add(transfer, heal);
    InteractionTriggers.Add(transfer);
}

void GameAspect::CastPlayerSpell(SpellMessage cast, int level) {
    const Entity spell = NewEntityWith(Spells, {
                                                   .Id = cast.Id,
                                                   .Origin = PlayerEntity(),
                                                   .ActionTypes = std::move(cast.ActionTypes),
                                                   .StatsMap = std::move(cast.Stats),
                                                   .TargetType = cast.TargetType,
                                                   .MainElement = cast.MainElement,
                                                   .TargetsNumber = cast.TargetsNumber,
                                                   .FlyTime = cast.FlyTime,
                                                   .Level = level,
                                                   .CastTime = cast.CastTime,
                                                   .IsChanneling = cast.IsChanneling,
                                               });
    // The moves above took other members of cast, so Elements is still whole here.
    SpellElements.Add(spell, {std::move(cast.Elements)});
    // This record puts the spell into PlayerSpellsIt. Enemy casts go without it.
    PlayerInputs.Add(spell);
}

// The spell gives the kind of cast and its targets, while the numbers come from this enemy's own
// figures.
void GameAspect::CastEnemySpell(Entity enemy, const EnemySpell& figures, const SpellDTO& spell) {
    Spell& cast = Spells.Add(NewEntity());
    cast.Id = spell.Id;
    cast.Origin = enemy;
    cast.ActionTypes = spell.Actions();
    cast.TargetType = spell.TargetType;
    cast.TargetsNumber = spell.TargetsNumber;
    cast.FlyTime = GameConst::EnemyProjectileFlyTime;
    cast.Level = 1;
    for (const ActionStat& stat : figures.SpellStats) {
        // The key joins action and stat type. If a pair is listed twice, with 5 and then 8, the 5
        // stays.
        cast.StatsMap.try_emplace(CombineEnums(stat.Action, stat.Type), stat.Value);
    }
}

}  // namespace game
