/*
 * Lets enemies answer what the player keeps doing. The collector turns streaks of the player's
 * actions into marker entities, and the reactions system, added after it, takes the markers and
 * has enemies cast the fitting spell or grow stronger. The streaks live in a component on the
 * player entity, which Init has to add before Run reads it.
 */
#include "game/battle/spell_service.hpp"
#include "game/battle/systems/battle_system.hpp"
#include "game/battle/systems/modules.hpp"

namespace game {
namespace {

// Counts how many of the player's spells in a row carried each action, and marks the streaks that
// enemies may answer. It runs before the mage's release, so it sees only spells made between runs.
class PlayerActionsCollectorSystem : public BattleSystem {
    using BattleSystem::BattleSystem;
    using Streaks = std::map<ActionType, int>;

    void Init() override { _aspect.PlayerActionsCollection.Add(_aspect.PlayerEntity()); }

    void Run() override {
        for (const Entity entity : _aspect.PlayerSpellsIt) {
            const Spell& spell = _aspect.Spells.Get(entity);
            Streaks& streaks = _aspect.PlayerActionsCollection.Get(_aspect.PlayerEntity()).LastActions;
            Streaks continued;
            // Counts are read from the old map and written to a new one, so an action listed twice
            // in a spell still rises by one. After Stun 1 and Heal 2, a spell with just Heal
            // leaves Heal 3, while Stun drops out and would start again at 1.
            for (const ActionType action : spell.ActionTypes) continued[action] = streaks[action] + 1;
            streaks = std::move(continued);
            Mark(streaks, spell.Id);
        }
    }

    void Mark(const Streaks& streaks, SpellId spell) {
        bool isRepeating = false;
        for (const auto& [action, count] : streaks) {
            // True at 2, 4, 6 and so on, so a long streak is answered at every second spell.
            if (count % 2 == 0) {
                if (action == ActionType::Stun) _aspect.NewEntityWith(_aspect.StunReaction);
                if (action == ActionType::Heal) _aspect.NewEntityWith(_aspect.HealReaction);
                if (action == ActionType::MakeDamage) _aspect.NewEntityWith(_aspect.FireBallReaction);
            }
            const bool isAttack =
                action == ActionType::Stun || action == ActionType::MakeDamage || action == ActionType::PeriodicDamage;
            // Unlike the answers above, this holds at 3 and at every count after it.
            if (isAttack && count >= 3) isRepeating = true;
        }
        if (isRepeating && spell != SpellId::Default) _aspect.NewEntityWith(_aspect.SameSpellReaction);
    }
};

// Takes one marker of each kind in a run, and lets the enemies with the matching ability answer it.
class EnemyReactionsSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        if (TakeOne(_aspect.HealReactionIt)) Cast(_aspect.ArmorPearcePlayerIt, SpellId::ArmorPearceSpell);
        if (TakeOne(_aspect.FireBallReactionIt)) Cast(_aspect.HealAllyIt, SpellId::MassHealing);
        if (TakeOne(_aspect.SameSpellIt)) Cast(_aspect.MirrorSelfIt, SpellId::MirrorSpell);
        if (TakeOne(_aspect.StunReactionIt)) Cast(_aspect.ImmuneAllyIt, SpellId::ImmuneSpell);
        if (TakeOne(_aspect.DeathReactionIt)) Enrage(_aspect.RageOnTriggerIt);
    }

    bool TakeOne(const engine::Query& markers) {
        if (markers.IsEmpty()) return false;
        // Further markers of the kind wait for later runs, so three deaths at once enrage over
        // three runs.
        _aspect.DelEntity(markers.First());
        return true;
    }

    void Cast(const engine::Query& enemies, SpellId id) {
        for (const Entity enemy : enemies) {
            const SpellsList* known = _aspect.SpellsList.Find(enemy);
            // An enemy that has the ability but not the spell in its list is passed over.
            const std::optional<EnemySpell> spell = known ? known->Find(id) : std::nullopt;
            if (spell) _aspect.CastEnemySpell(enemy, *spell, _spellService.GetEnemySpellDto(id));
        }
    }

    void Enrage(const engine::Query& enemies) {
        for (const Entity enemy : enemies) {
            const RageOnTrigger& rage = _aspect.RageOnTrigger.Get(enemy);
            // The stored values themselves are changed, so the factors compound with each marker
            // taken: a damage of 10 with a multiplier of 1.5 becomes 15, then 22.5.
            _aspect.Damages.Get(enemy).Value *= rage.DamageMultiplier;
            _aspect.AttackTimers.Get(enemy).Reload *= rage.CooldownReduction;
        }
    }

    const SpellService& _spellService = Inject();
};

}  // namespace

void EnemyReactionsModule::AddTo(engine::SystemList& systems) const {
    systems.Add<PlayerActionsCollectorSystem>().Add<EnemyReactionsSystem>();
}

}  // namespace game
