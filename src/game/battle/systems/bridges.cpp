/*
 * Messages from the bus are turned into entities, state changes and mana requests on the battle's
 * aspect. Each system subscribes in Init and must unsubscribe the same handlers in Destroy, and
 * the last system sweeps away the short-lived records.
 */
#include "game/battle/systems/bridges.hpp"

#include "game/toolkit/messenger.hpp"

namespace game {

void RegisterSpellMessageSystem::Init() {
    _messenger.Sub<ManaMessage>(this, &RegisterSpellMessageSystem::ChangeMana);
    _messenger.Sub<SpellMessage>(this, &RegisterSpellMessageSystem::RegisterSpell);
}

void RegisterSpellMessageSystem::Destroy() {
    _messenger.Unsub<SpellMessage>(this, &RegisterSpellMessageSystem::RegisterSpell);
    _messenger.Unsub<ManaMessage>(this, &RegisterSpellMessageSystem::ChangeMana);
}

void RegisterSpellMessageSystem::RegisterSpell(const SpellMessage& message) {
    const Entity player = _aspect.PlayerEntity();
    const StateType state = _aspect.StateOf(player);
    // A cast during a move is dropped, not queued.
    if (state == StateType::Move) return;

    _aspect.PlayerInputs.Add(_aspect.NewEntityWith(_aspect.SpellMessages, message));
    // During an attack the cast only waits: for this hit, or, if that is past, for the next attack's.
    if (state == StateType::StartAttack || state == StateType::MakeAttack) return;
    // Set only for the cast that starts an attack, so a waiting cast does not disturb the one in
    // progress.
    _aspect.CurrentCastSpell.GetOrAdd(player) = {message.IsChanneling, message.CastTime, message.FlyTime, message.Id};
    _aspect.RequestState(player, StateType::StartAttack);
}

void RegisterSpellMessageSystem::ChangeMana(const ManaMessage& message) {
    const RunesManacost& costs = _aspect.RunesManacost.Get(_aspect.PlayerEntity());
    const bool isForRune = message.ElementType != ElementType::None;
    // A rune's price comes from the mage's current costs, including increases from boons. The
    // message's own amount counts only when it names no rune.
    _aspect.RequestMana(message.OpType, isForRune ? costs.Get(message.ElementType) : message.ManaAmount);
}

void RegisterOtherMessagesSystem::Init() {
    _messenger.Sub<LooseGame>(this, &RegisterOtherMessagesSystem::SendLooseGameEvent);
}

void RegisterOtherMessagesSystem::Destroy() {
    _messenger.Unsub<LooseGame>(this, &RegisterOtherMessagesSystem::SendLooseGameEvent);
}

void RegisterOtherMessagesSystem::SendLooseGameEvent(const LooseGame& message) {
    _aspect.NewEntityWith(_aspect.LooseGame, message);
}

// Only the marking components go, not their entities by name. This has to follow the rules that
// read them: BoonRoomSystem would otherwise miss a choice.
void MessagesDelSystem::Run() {
    for (const Entity entity : _aspect.PlayerInputsIt) _aspect.PlayerInputs.Del(entity);
    for (const Entity entity : _aspect.ManaOperationIt) _aspect.ManaOperation.Del(entity);
    for (const Entity entity : _aspect.PlayerBoonIt) _aspect.PlayerBoons.Del(entity);
}

}  // namespace game
