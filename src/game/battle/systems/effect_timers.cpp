/*
 * Runs down the timed effects of the battle. One template, Countdown, does the counting and
 * removing for a query and a component named as member pointers of the aspect. Effects with
 * nothing special to do are plain aliases of it, the others override Tick or End, and runes
 * weakness keeps its own timer and stands apart. Within a run an effect ticks first, then its view
 * is told, then End runs, and the component goes last, so both hooks can still read it.
 */
#include "game/battle/systems/battle_system.hpp"
#include "game/battle/systems/modules.hpp"
#include "game/views/projectiles/projectile_views.hpp"

namespace game {
namespace {

// Counts down the Effects of a query's entities, and removes those that run out. EndView is what the
// holder's view is told then, if anything.
template <auto Holders, auto Effects, auto EndView = nullptr>
class Countdown : public BattleSystem {
public:
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity holder : _aspect.*Holders) {
            auto& effect = (_aspect.*Effects).Get(holder);
            effect.Duration -= _time.Delta();
            // Decided at compile time, so an effect without a TickTime field still fits the
            // template, and Tick is not called for it.
            if constexpr (requires { effect.TickTime; }) {
                effect.TickTime -= _time.Delta();
                if (effect.TickTime <= 0) {
                    // The timer restarts at its full value and drops the overshoot, with at most
                    // one tick per run: with a TickTimeValue of 1, a TickTime of 0.1 and a delta
                    // of 0.3 it goes to -0.2 and then back to 1, not to 0.8.
                    effect.TickTime = effect.TickTimeValue;
                    Tick(holder);
                }
            }
            // Tested after the tick, so a tick that falls due in the effect's last run still
            // happens.
            if (effect.Duration > 0) continue;
            if constexpr (!std::is_null_pointer_v<decltype(EndView)>) (_aspect.ViewOf(holder).*EndView)();
            // End may delete the holder itself, as it does for a bomb, so the removal after it has
            // to cope with an effect that is already gone.
            End(holder);
            (_aspect.*Effects).TryDel(holder);
        }
    }

private:
    // For an effect that has a TickTime.
    virtual void Tick(Entity) {}
    virtual void End(Entity) {}
};

using MirrorTimerSystem = Countdown<&GameAspect::MirrorIt, &GameAspect::Mirror, &ICharacterView::StopMirror>;
using ArmorPearceTimerSystem = Countdown<&GameAspect::ArmorPearceIt, &GameAspect::ArmorPearce>;
using ArmorBuffTimerSystem =
    Countdown<&GameAspect::ArmorBuffIt, &GameAspect::ArmorBuff, &ICharacterView::StopArmorBuff>;
using SlowDownAttackTimerSystem = Countdown<&GameAspect::SlowDownAttackIt, &GameAspect::SlowDownAttack>;
using DamageReturnTimerSystem =
    Countdown<&GameAspect::DamageReturnIt, &GameAspect::DamageReturn, &ICharacterView::StopDamageReturn>;
using DurationCurseTimerSystem = Countdown<&GameAspect::DurationCurseIt, &GameAspect::DurationCurse>;
using ImmunityTimerSystem = Countdown<&GameAspect::ImmunityIt, &GameAspect::Immunity>;

class RunesWeaknessTimerSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity holder : _aspect.RunesWeaknessIt) {
            RunesWeakness& weakness = _aspect.RunesWeakness.Get(holder);
            // UpdateTimer does the counting here, and this system leaves the component on its
            // holder.
            if (weakness.HasAdds) weakness.UpdateTimer(_time.Delta());
        }
    }
};

class PeriodicDamageTimerSystem
    : public Countdown<&GameAspect::PoisonIt, &GameAspect::Poison, &ICharacterView::StopPoison> {
    using Countdown::Countdown;

    void Tick(Entity holder) override {
        _aspect.DealDamage({.SpellId = SpellId::PoisonSpell, .Target = holder}, _aspect.Poison.Get(holder).Damage);
    }
};

class PeriodicHealingTimerSystem
    : public Countdown<&GameAspect::PeriodicHealingIt, &GameAspect::PeriodicHealing, &ICharacterView::StopHeal> {
    using Countdown::Countdown;

    void Tick(Entity holder) override {
        _aspect.DealHeal({.SpellId = SpellId::PeriodicHealingSpell, .Target = holder},
                         {.Value = _aspect.PeriodicHealing.Get(holder).Value});
    }
};

// A damage return ends with the temporary health that carries it.
class TemporaryHealthTimerSystem : public Countdown<&GameAspect::TemporaryHealthIt, &GameAspect::TemporaryHealth> {
    using Countdown::Countdown;

    void End(Entity holder) override {
        _aspect.ViewOf(holder).SetTemporaryHealth(0);
        // Set to zero and not removed, so that the countdown of DamageReturn, added later in the
        // list, ends it in the usual way and tells the view to stop showing it.
        if (DamageReturn* thorns = _aspect.DamageReturn.Find(holder)) thorns->Duration = 0;
    }
};

class InvisibleTimerSystem : public Countdown<&GameAspect::InvisiblePlayersIt, &GameAspect::Invisible> {
    using Countdown::Countdown;

    void End(Entity player) override { _aspect.ViewOf(player).SetInvisible(false); }
};

// The fuse of a bomb that has landed. The blast hits every enemy.
class BombTimerSystem : public Countdown<&GameAspect::BombTriggerIt, &GameAspect::Bomb> {
    using Countdown::Countdown;

    void End(Entity landed) override {
        const Bomb& bomb = _aspect.Bomb.Get(landed);
        if (bomb.View) bomb.View->PlayBomb();
        // The damage is read for each enemy through a reference into the bomb's component, so the
        // entity must outlive this loop.
        for (const Entity enemy : _aspect.AliveEnemiesIt) {
            _aspect.DealDamage({.SpellId = SpellId::BombSpell, .Target = enemy}, bomb.Damage);
        }
        // With it go the payloads that found their target gone.
        _aspect.DelEntity(landed);
    }
};

}  // namespace

void EffectTimersModule::AddTo(engine::SystemList& systems) const {
    systems.Add<MirrorTimerSystem>()
        .Add<ArmorPearceTimerSystem>()
        .Add<ArmorBuffTimerSystem>()
        .Add<RunesWeaknessTimerSystem>()
        .Add<PeriodicDamageTimerSystem>()
        .Add<SlowDownAttackTimerSystem>()
        .Add<PeriodicHealingTimerSystem>()
        .Add<TemporaryHealthTimerSystem>()
        .Add<InvisibleTimerSystem>()
        .Add<DamageReturnTimerSystem>()
        .Add<DurationCurseTimerSystem>()
        .Add<BombTimerSystem>()
        .Add<ImmunityTimerSystem>();
}

}  // namespace game
