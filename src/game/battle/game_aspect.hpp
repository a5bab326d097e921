/*
 * Keeps the state of a battle as entities that carry records, and lets systems find them by the
 * records they have and lack. Systems pass work on by adding a record that brings an entity into
 * another query: a transfer, for example, gets its payload first and its trigger on arrival. The
 * queries hold the addresses of the stores, so the stores are declared first, which also means
 * they are destroyed last.
 */
#pragma once

#include "engine/ecs/query.hpp"
#include "engine/ecs/store.hpp"
#include "game/battle/components/characters.hpp"
#include "game/battle/components/effects.hpp"
#include "game/battle/components/rooms.hpp"
#include "game/battle/components/runes.hpp"
#include "game/battle/components/spells.hpp"
#include "game/battle/components/states.hpp"

namespace game {

using engine::Entity;

// The world of one battle: a store for each kind of record, the queries that the systems walk, and the
// few moves that many of them make. Whatever outlives the battle holds it by Ref.
class GameAspect : public engine::World {
public:
    // Many stores below bear the name of their record type. Inside the class that name means the
    // store, which is why the type is then written with game:: in front.
    template <class T>
    using Store = engine::Store<T>;
    using Query = engine::Query;

    GameAspect();
    ~GameAspect();

    // There must be one of each.
    Entity PlayerEntity() const { return PlayersIt.First(); }
    // The rooms entity also carries the room triggers, since RoomClearIt, SpawnEnemyIt and
    // BoonRoomIt look for both records on one entity.
    Entity RoomsEntity() const { return RoomDatasIt.First(); }
    // Follows the view without a check, so the character needs a CharacterView whose View is set.
    ICharacterView& ViewOf(Entity character) const { return *CharacterViews.Get(character).View; }
    StateType StateOf(Entity character) const { return CurrentStates.Get(character).State; }

    // A new entity with this one record.
    template <class T>
    Entity NewEntityWith(Store<T>& store, T record = {}) {
        // The entity comes from this world, so the store has to be one of this world's too.
        const Entity entity = NewEntity();
        store.Add(entity, std::move(record));
        return entity;
    }

    // Takes effect at the next switch of states, unless a higher state is asked for too.
    void RequestState(Entity character, StateType state);
    // A character that is stunned already keeps its running stun time.
    void RequestStun(Entity character, float duration);
    // Only files the operation, always with the player as its target. The mana changes when
    // ManaOperationIt is handled.
    void RequestMana(ManaOpType type, float amount);
    // Ends the current room.
    void ClearRoom();

    // The transfer has no trigger yet, so the queries for arrived effects pass it over until one
    // is added. Until then the caller can attach payloads, or a record such as SpawnProjectiles
    // that decides how it travels.
    Entity NewTransfer(const game::InteractionTransfer& route) { return NewEntityWith(InteractionTransfer, route); }
    // Each makes a transfer that has arrived already.
    void DealDamage(const game::InteractionTransfer& route, float damage);
    void DealHeal(const game::InteractionTransfer& route, const game::MakeHeal& heal);

    // Each makes a Spell, which the next casting resolves.
    void CastPlayerSpell(SpellMessage cast, int level);
    void CastEnemySpell(Entity enemy, const EnemySpell& figures, const SpellDTO& spell);

    Store<Spell> Spells{*this};
    Store<game::EnemiesGlobalAffixes> EnemiesGlobalAffixes{*this};
    Store<game::SelectedBoons> SelectedBoons{*this};
    Store<PlayerCastSpell> PlayerReleaseSpell{*this};
    Store<SpellMessage> SpellMessages{*this};
    Store<game::CurrentCastSpell> CurrentCastSpell{*this};
    Store<game::PlayerActionsCollection> PlayerActionsCollection{*this};
    Store<game::PlayerSpellsLevelsMap> PlayerSpellsLevelsMap{*this};
    // Marks a spell entity as cast by the player.
    Store<PlayerInput> PlayerInputs{*this};
    Store<PlayerBoon> PlayerBoons{*this};
    Store<game::FireStorm> FireStorm{*this};
    Store<Projectile> Projectiles{*this};
    Store<Enemy> Enemies{*this};
    Store<Rage> Rages{*this};
    Store<SpellDummy> SpellDummies{*this};
    Store<Player> Players{*this};
    Store<game::InteractionReaction> InteractionReaction{*this};
    Store<game::DamageDisplay> DamageDisplay{*this};
    Store<SpawnProjectile> SpawnProjectiles{*this};
    Store<SpawnMeteor> SpawnMeteorite{*this};
    Store<game::SpawnFireStorm> SpawnFireStorm{*this};
    // Marks a transfer as arrived. Each query whose name ends in TriggerIt and that reads a
    // transfer asks for it.
    Store<InteractionTrigger> InteractionTriggers{*this};
    Store<game::MakeHeal> MakeHeal{*this};
    Store<game::MakeDamage> MakeDamage{*this};
    Store<WinGame> Wins{*this};
    Store<Shield> Shields{*this};
    Store<game::Mirror> Mirror{*this};
    Store<game::DamageReturn> DamageReturn{*this};
    Store<game::Health> Health{*this};
    Store<game::InBattleResources> InBattleResources{*this};
    Store<game::Mana> Mana{*this};
    Store<game::HealthRegen> HealthRegen{*this};
    Store<Damage> Damages{*this};
    Store<game::SpellLength> SpellLength{*this};
    // Holds a base figure and a multiplier for each rune. The damage shown for a rune is their
    // product, rounded.
    Store<game::RunesDamage> RunesDamage{*this};
    Store<game::RunesResists> RunesResists{*this};
    // The runes that a player's spell was cast from. Enemy casts get no such record.
    Store<game::SpellElements> SpellElements{*this};
    Store<game::RunesManacost> RunesManacost{*this};
    Store<CharacterView> CharacterViews{*this};
    Store<game::AttackTimers> AttackTimers{*this};
    // Serves in two places: on a transfer it is the effect to deliver, found by PoisonTriggerIt,
    // and beside Health it is the effect at work, found by PoisonIt. SlowDownAttack is split in
    // the same way.
    Store<PeriodicDamage> Poison{*this};
    Store<game::SlowDownAttack> SlowDownAttack{*this};
    Store<game::ArmorPearce> ArmorPearce{*this};
    Store<game::ArmorBuff> ArmorBuff{*this};
    Store<game::RunesWeakness> RunesWeakness{*this};
    Store<game::DurationCurse> DurationCurse{*this};
    Store<game::PeriodicHealing> PeriodicHealing{*this};
    Store<game::TemporaryHealth> TemporaryHealth{*this};
    Store<game::Invisible> Invisible{*this};
    Store<SelectedSpell> SelectedSpells{*this};
    Store<NextSpell> NextSpells{*this};
    Store<game::SpellsList> SpellsList{*this};
    Store<game::InteractionTransfer> InteractionTransfer{*this};
    Store<game::Immunity> Immunity{*this};
    Store<game::Bomb> Bomb{*this};
    Store<game::BombTrigger> BombTrigger{*this};
    Store<LevelRoomsData> LevelRoomsDatas{*this};
    // Lives on the rooms entity, where RoomClearIt needs it next to LevelRoomsData.
    Store<RoomClearTrigger> RoomClearTriggers{*this};
    Store<SpawnEnemyTrigger> SpawnEnemyTriggers{*this};
    Store<BoonTrigger> BoonTriggers{*this};
    Store<RoomProgressData> RoomProgressDatas{*this};
    Store<game::MoveLevel> MoveLevel{*this};
    Store<game::Death> Death{*this};
    // On an arrived transfer this is a stun to deliver. On a character it means that the stun is
    // running: RequestStun then leaves the duration alone, and PlayerManaIt skips a player who has
    // it.
    Store<game::Disable> Disable{*this};
    Store<game::StartAttack> StartAttack{*this};
    Store<game::Spawn> Spawn{*this};
    Store<game::StartMove> StartMove{*this};
    Store<game::ChannelSpell> ChannelSpell{*this};
    Store<game::MakeAttack> MakeAttack{*this};
    Store<game::ReloadAttack> ReloadAttack{*this};
    Store<game::LooseGame> LooseGame{*this};
    Store<game::ManaOperation> ManaOperation{*this};
    Store<CurrentState> CurrentStates{*this};
    Store<InterruptedState> InterruptedStates{*this};
    // Gathers the states asked for since the last switch, and the stun duration that goes with
    // them.
    Store<NextState> NextStates{*this};
    // Used on two kinds of entity: on an enemy it marks a death by debugging, and on the rooms
    // entity it names the enemy to spawn, its position and whether it is passive.
    Store<DebugTag> DebugTags{*this};
    Store<game::IsPassive> IsPassive{*this};
    Store<game::ArmorPearcePlayerOnTrigger> ArmorPearcePlayerOnTrigger{*this};
    Store<game::HealAllyOnTrigger> HealAllyOnTrigger{*this};
    Store<game::ImmuneAllyOnTrigger> ImmuneAllyOnTrigger{*this};
    Store<game::MirrorSelfOnTrigger> MirrorSelfOnTrigger{*this};
    Store<game::RageOnTrigger> RageOnTrigger{*this};
    Store<game::MoneySteal> MoneySteal{*this};
    Store<game::SameSpellReaction> SameSpellReaction{*this};
    Store<game::StunReaction> StunReaction{*this};
    Store<game::HealReaction> HealReaction{*this};
    Store<game::FireBallReaction> FireBallReaction{*this};
    Store<game::DeathReaction> DeathReaction{*this};

    // Each names the records that its entities have, then those that they lack.
    Query SpellsIt{{&Spells}};
    Query SpellMessagesIt{{&SpellMessages}};
    // A subset of SpellsIt, which gives enemy casts as well.
    Query PlayerSpellsIt{{&Spells, &PlayerInputs}};
    Query PlayerReleaseSpellIt{{&PlayerReleaseSpell}};
    Query PlayerInputsIt{{&PlayerInputs}};
    Query PlayerBoonIt{{&PlayerBoons}};
    Query ProjectilesIt{{&Projectiles}};
    Query FireStormIt{{&FireStorm}};
    // An enemy that is still spawning does not count as alive, and neither does one that has its
    // Death record. Right after a room starts, this can be empty although enemies exist.
    Query AliveEnemiesIt{{&Enemies}, {&Death, &Spawn}};
    Query SpellDummiesIt{{&SpellDummies, &CharacterViews}};
    Query VisiblePlayersIt{{&Players}, {&Invisible, &Death}};
    // Includes a dead or invisible player, so PlayerEntity() still works after the player's death.
    Query PlayersIt{{&Players}};
    Query LooseGameIt{{&LooseGame}};
    // A character without Health or a view is passed over even if it has the reaction.
    Query InteractionReactionIt{{&InteractionReaction, &Health, &CharacterViews}};
    Query DamageDisplayIt{{&DamageDisplay}};
    Query ToSpawnProjectileIt{{&InteractionTransfer, &SpawnProjectiles}};
    Query ToSpawnMeteoriteIt{{&InteractionTransfer, &SpawnMeteorite}};
    Query ToSpawnFireStormIt{{&InteractionTransfer, &SpawnFireStorm}};
    // Finds every arrived transfer, whatever it carries. The queries that follow narrow this to
    // one payload each.
    Query ActiveSpellIt{{&InteractionTriggers, &InteractionTransfer}};
    Query DamageTriggerIt{{&InteractionTriggers, &MakeDamage, &InteractionTransfer}};
    Query DisableTriggerIt{{&InteractionTriggers, &Disable, &InteractionTransfer}};
    Query PoisonTriggerIt{{&InteractionTriggers, &Poison, &InteractionTransfer}};
    Query SlowDownAttackTriggerIt{{&InteractionTriggers, &SlowDownAttack, &InteractionTransfer}};
    Query HealTriggerIt{{&InteractionTriggers, &MakeHeal, &InteractionTransfer}};
    Query ArmorPearceTriggerIt{{&InteractionTriggers, &ArmorPearce, &InteractionTransfer}};
    Query WinsIt{{&Wins}};
    Query MirrorIt{{&Mirror, &CharacterViews}};
    Query DamageReturnIt{{&DamageReturn, &CharacterViews}};
    // A stunned player drops out of this query as a dead one does.
    Query PlayerManaIt{{&Mana, &Players}, {&Death, &Disable}};
    Query EnemyHealthRegenIt{{&HealthRegen, &Enemies}, {&Death}};
    Query CharacterViewIt{{&CharacterViews}};
    Query PoisonIt{{&Health, &Poison}, {&Death}};
    // Needs AttackTimers, so the effect finds no match on a character that has none.
    Query SlowDownAttackIt{{&AttackTimers, &SlowDownAttack}, {&Death}};
    Query ArmorPearceIt{{&ArmorPearce}};
    Query ArmorBuffIt{{&ArmorBuff}};
    Query RunesWeaknessIt{{&RunesWeakness}};
    Query DurationCurseIt{{&DurationCurse}};
    Query DurationCurseTriggerIt{{&InteractionTriggers, &DurationCurse, &InteractionTransfer}};
    Query PeriodicHealingIt{{&Health, &PeriodicHealing}, {&Death}};
    Query TemporaryHealthIt{{&Health, &TemporaryHealth}, {&Death}};
    Query InvisiblePlayersIt{{&Players, &Invisible}, {&Death}};
    Query ImmunityIt{{&Immunity, &Health}, {&Death}};
    // Both records must be on the bomb's own entity.
    Query BombTriggerIt{{&Bomb, &BombTrigger}};
    Query RoomProgressDataIt{{&RoomProgressDatas}};
    Query MoveLevelIt{{&MoveLevel}};
    Query RoomClearIt{{&LevelRoomsDatas, &RoomClearTriggers}};
    Query SpawnEnemyIt{{&LevelRoomsDatas, &SpawnEnemyTriggers}};
    Query BoonRoomIt{{&LevelRoomsDatas, &BoonTriggers}};
    Query RoomDatasIt{{&LevelRoomsDatas}};
    Query ManaOperationIt{{&ManaOperation}};
    Query EnemyStatesIt{{&CurrentStates, &Enemies}};
    // Holds just the characters with a request pending. A request for an entity without a current
    // state is not matched here.
    Query SwitchStatesIt{{&CurrentStates, &NextStates}};
    Query PlayerStatesIt{{&CurrentStates, &Players}};
    // This and the next enemy queries exclude Death but not Spawn, so unlike AliveEnemiesIt they
    // include enemies that are still spawning.
    Query ArmorPearcePlayerIt{{&Enemies, &ArmorPearcePlayerOnTrigger}, {&Death}};
    Query HealAllyIt{{&Enemies, &HealAllyOnTrigger}, {&Death}};
    Query ImmuneAllyIt{{&Enemies, &ImmuneAllyOnTrigger}, {&Death}};
    Query MirrorSelfIt{{&Enemies, &MirrorSelfOnTrigger}, {&Death}};
    Query RageOnTriggerIt{{&Enemies, &RageOnTrigger}, {&Death}};
    Query MoneyStealIt{{&Enemies, &MoneySteal}, {&Death}};
    // The reaction queries name a single record, so they match its holder whether it is alive or
    // not.
    Query SameSpellIt{{&SameSpellReaction}};
    Query StunReactionIt{{&StunReaction}};
    Query HealReactionIt{{&HealReaction}};
    Query FireBallReactionIt{{&FireBallReaction}};
    Query DeathReactionIt{{&DeathReaction}};
};

}  // namespace game
