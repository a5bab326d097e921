/*
 * Casting has two steps: the first fills each spell's list of targets, and the second takes the
 * spell off its entity and delivers it to each target that still exists. A delivery creates a
 * transfer, works out the figures for that one target and adds an effect for each action up to the
 * spell's level. Harmful effects ride on the transfer until it arrives, while heals and
 * protections go straight to the target. A spell on the caster itself needs no flight, so its
 * transfer is deleted again.
 */
#include "game/battle/systems/casting.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/describe.hpp"
#include "game/data/static_data.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {

void SelectSpellTargetsSystem::Run() {
    for (const Entity entity : _aspect.SpellsIt) {
        Spell& spell = _aspect.Spells.Get(entity);
        spell.Targets = Candidates(spell, _aspect.PlayerInputs.Has(entity));
        // At least one target is kept even if the spell states 0 or less. The cut keeps the front
        // of the list, so for the mage's attacks the order of NearestToPlayer decides who is hit.
        const size_t limit = std::max(1, spell.TargetsNumber);
        if (spell.Targets.size() > limit) spell.Targets.resize(limit);
    }
}

std::vector<Entity> SelectSpellTargetsSystem::Candidates(const Spell& spell, bool isPlayers) const {
    switch (spell.TargetType) {
        case TargetType::None: return {};
        case TargetType::Self: return {spell.Origin};
        // The mage has no allies but himself. An enemy's spell starts from all living enemies, and
        // the limit in Run then shortens the list.
        case TargetType::Ally: return isPlayers ? std::vector{spell.Origin} : _aspect.AliveEnemiesIt.ToVector();
        default: return isPlayers ? NearestToPlayer() : std::vector{_aspect.PlayerEntity()};
    }
}

std::vector<Entity> SelectSpellTargetsSystem::NearestToPlayer() const {
    std::vector<Entity> targets = _aspect.AliveEnemiesIt.ToVector();
    for (const Entity dummy : _aspect.SpellDummiesIt) targets.push_back(dummy);
    const engine::Vec3 mage = PositionOf(_aspect.PlayerEntity());
    // Practice targets compete with enemies by distance. At equal distance the stable sort leaves
    // enemies in front, since they were added first.
    std::ranges::stable_sort(targets, {}, [&](Entity target) { return glm::distance(mage, PositionOf(target)); });
    return targets;
}

// How long and how strong one spell's actions are for one target. A strength is the flat figure that the
// spell states, or else comes from the runes it was cast with; the caster's bonuses multiply both.
class CastSpellSystem::Figures {
public:
    Figures(const GameAspect& aspect, const PlayerDTO& defaults, Spell& spell,
            const std::optional<SpellElements>& runes, Entity target)
        : _aspect(aspect), _defaults(defaults), _spell(spell), _runes(runes), _target(target) {
        // A caster without RunesDamage keeps a bonus of 1.
        if (const RunesDamage* caster = aspect.RunesDamage.Find(spell.Origin)) {
            _bonus = caster->Multiplier(spell.MainElement);
        }
        // One Spell serves all its targets in turn, so a weakness noted for the previous target
        // must not carry over to this one.
        spell.ResistToSpell = spell.WeakToSpell = false;
    }

    float Duration(ActionType action) const {
        return Find(action, StatType::Duration).value_or(_defaults.DefaultDuration);
    }
    float TickTime(ActionType action) const {
        return Find(action, StatType::TickTime).value_or(_defaults.DefaultTickTime);
    }

    float Damage(ActionType action) {
        return Strength(action, StatType::Damage,
                        [&] { return ElementDamage() * Get(action, StatType::DamageMultiplier); });
    }
    // The runes' damage is averaged, not summed: runes worth 36 together, three in number, with a
    // multiplier of 0.5 give 36 / 3 * 0.5 = 6 per tick.
    float DamagePerTick(ActionType action) {
        return Strength(action, StatType::PeriodicDamage,
                        [&] { return ElementDamage() / RuneCount() * Get(action, StatType::DamageMultiplier); });
    }
    float Health(ActionType action) const {
        return Strength(action, StatType::Amount,
                        [&] { return ElementHeal() * Get(action, StatType::HealMultiplier); });
    }
    float HealthPerTick(ActionType action) const {
        return Strength(action, StatType::Amount,
                        [&] { return ElementHeal() * Get(action, StatType::HealMultiplier) / RuneCount(); });
    }

private:
    // The rune formula is passed as a function so that it runs only when needed: it reads the
    // runes, which may be absent, and throws if the spell states no multiplier. A flat 20 with a
    // bonus of 1.5 gives 30, and the target's weakness and resistance then play no part. With
    // neither a flat figure nor runes the strength is 1, without the bonus.
    template <class FromRunes>
    float Strength(ActionType action, StatType flatStat, FromRunes fromRunes) const {
        if (const std::optional<float> flat = Find(action, flatStat)) return *flat * _bonus;
        return _runes ? fromRunes() * _bonus : 1;
    }

    // Also notes on the spell how the target takes its main element.
    float ElementDamage() {
        const float weakness = CoefficientOf(_aspect.RunesWeakness.Find(_target));
        const float resistance = CoefficientOf(_aspect.RunesResists.Find(_target));
        _spell.WeakToSpell = weakness > 0;
        _spell.ResistToSpell = resistance > 0;
        // Runes worth 25 against a weakness of 0.5 and a resistance of 0.25 give 25 * 1.25 =
        // 31.25, rounded up to 32. A resistance that outweighs the rest gives 0.
        return std::ceil(RuneSum() * std::max(0.f, 1 + weakness - resistance));
    }
    float ElementHeal() const { return std::ceil(RuneSum()); }

    float CoefficientOf(const RuneCoefficients* target) const {
        return target && _spell.MainElement != ElementType::None ? target->Get(_spell.MainElement) : 0;
    }
    // Used as a divisor, so the list of runes must not be empty.
    float RuneCount() const { return float(_runes->Elements.size()); }
    float RuneSum() const {
        // Rune values come from the mage, whoever casts, while the bonus above belongs to the
        // caster. A rune entered twice counts twice.
        const RunesDamage& damage = _aspect.RunesDamage.Get(_aspect.PlayerEntity());
        float sum = 0;
        for (const ElementType rune : _runes->Elements) sum += damage.Get(rune);
        return sum;
    }

    std::optional<float> Find(ActionType action, StatType stat) const {
        const auto found = _spell.StatsMap.find(CombineEnums(action, stat));
        return found == _spell.StatsMap.end() ? std::nullopt : std::optional(found->second);
    }
    // For figures without a sensible default. Durations and tick times fall back on the player's
    // defaults instead of throwing.
    float Get(ActionType action, StatType stat) const {
        if (const std::optional<float> value = Find(action, stat)) return *value;
        throw std::out_of_range(engine::EnumName(_spell.Id) + " states no " + engine::EnumName(stat) + " for " +
                                engine::EnumName(action));
    }

    const GameAspect& _aspect;
    const PlayerDTO& _defaults;
    Spell& _spell;
    const std::optional<SpellElements>& _runes;
    Entity _target;
    float _bonus = 1;
};

void CastSpellSystem::Run() {
    for (const Entity entity : _aspect.SpellsIt) {
        // Taken out first, so that a faulty spell fails once and not in every run.
        const std::optional<SpellElements> runes = _aspect.SpellElements.Take(entity);
        Spell spell = *_aspect.Spells.Take(entity);
        // The caster may have gone since the spell was made, and the targets since they were
        // selected. Such a spell is used up without effect.
        if (!_aspect.Contains(spell.Origin)) continue;
        for (const Entity target : spell.Targets) {
            if (_aspect.Contains(target)) Deliver(spell, runes, target);
        }
    }
}

void CastSpellSystem::Deliver(Spell& spell, const std::optional<SpellElements>& runes, Entity target) {
    // Checked before the transfer exists, so that a faulty spell leaves no half-filled entity
    // behind. The level is the number of actions used from the front: level 2 of three actions
    // runs the first two.
    if (spell.Level > std::ssize(spell.ActionTypes)) {
        throw std::out_of_range(engine::EnumName(spell.Id) + " has no level " + std::to_string(spell.Level));
    }
    Figures figures(_aspect, _staticData.GameDTO().PlayerDto, spell, runes, target);
    const Entity transfer = _aspect.NewTransfer({.SpellId = spell.Id, .Target = target, .Source = spell.Origin});
    const bool flies = target != spell.Origin;
    if (flies) RequestFlight(transfer, spell, figures);
    for (int i = 0; i < spell.Level; ++i) AddPayload(transfer, target, spell.ActionTypes[i], spell, figures);
    // What does not fly would never arrive.
    if (!flies) _aspect.DelEntity(transfer);
}

void CastSpellSystem::RequestFlight(Entity transfer, const Spell& spell, const Figures& figures) {
    if (spell.Id == SpellId::ChannelMeteorite) {
        _aspect.SpawnMeteorite.Add(transfer, {spell.Id, spell.FlyTime});
    } else if (spell.Id == SpellId::ChannelFireStorm) {
        // The storm gets the duration and tick of its damage action in place of a flight time.
        _aspect.SpawnFireStorm.Add(
            transfer, {spell.Id, figures.Duration(ActionType::MakeDamage), figures.TickTime(ActionType::MakeDamage)});
    } else {
        _aspect.SpawnProjectiles.Add(transfer, {spell.Id, spell.FlyTime});
    }
}

// Damage, periodic damage, stuns and bombs are put on the transfer, and so take effect on arrival.
// The other actions change the target at once, even when the transfer has yet to fly.
void CastSpellSystem::AddPayload(Entity transfer, Entity target, ActionType action, const Spell& spell,
                                 Figures& figures) {
    const float duration = figures.Duration(action);
    const float tick = figures.TickTime(action);
    switch (action) {
        case ActionType::MakeDamage: {
            // Worked out first, because this call also sets the spell's weak and resistant flags
            // that the next statement copies.
            const float damage = figures.Damage(action);
            _aspect.MakeDamage.Add(
                transfer, {.Damage = damage, .ResistToSpell = spell.ResistToSpell, .WeakToSpell = spell.WeakToSpell});
            Announce(damage, spell.Id == SpellId::ChannelFireStorm ? duration : 0);
            break;
        }
        case ActionType::PeriodicDamage:
        case ActionType::PeriodicDamage2: {
            const float damage = figures.DamagePerTick(action);
            // Both periodic actions write to the same component, so in a spell with both the later
            // one wins. The tick is given twice, as the countdown and as the interval.
            _aspect.Poison.GetOrAdd(transfer) = {damage, tick, tick, duration};
            if (spell.Id != SpellId::FireBall) Announce(damage, duration);
            break;
        }
        case ActionType::Stun:
            _aspect.Disable.GetOrAdd(transfer).Timer = duration;
            if (spell.Id == SpellId::StoneStun) Announce(0, duration);
            break;
        case ActionType::Bomb: {
            const float damage = figures.Damage(action);
            _aspect.Bomb.GetOrAdd(transfer) = {duration, damage};
            Announce(damage, 0);
            break;
        }
        case ActionType::PeriodicHealing:
        case ActionType::PeriodicHealing2: {
            const float heal = figures.HealthPerTick(action);
            _aspect.PeriodicHealing.GetOrAdd(target) = {heal, tick, tick, duration};
            _aspect.ViewOf(target).PlayHeal(false);
            Announce(heal, duration);
            break;
        }
        case ActionType::TemporaryHealth: {
            const float amount = figures.Health(action);
            _aspect.TemporaryHealth.GetOrAdd(target) = {amount, duration};
            _aspect.ViewOf(target).SetTemporaryHealth(amount);
            Announce(amount, duration);
            break;
        }
        case ActionType::Mirror: {
            Mirror& mirror = _aspect.Mirror.GetOrAdd(target);
            // The old stack is read before it is overwritten, so a second mirror makes it 2 and
            // starts the duration afresh.
            mirror = {mirror.Stack + 1, duration};
            _aspect.ViewOf(target).PlayMirror();
            Announce(0, duration);
            break;
        }
        case ActionType::DamageReturn:
            _aspect.DamageReturn.GetOrAdd(target).Duration = duration;
            _aspect.ViewOf(target).PlayDamageReturn();
            Announce(0, duration);
            break;
        default: break;
    }
}

// A 0 stands for a figure that the action does not have, such as the strength of a stun or the
// duration of a single hit.
void CastSpellSystem::Announce(float value, float duration) {
    _messenger.Pub(SpellViewStruct{value, duration});
}

}  // namespace game
