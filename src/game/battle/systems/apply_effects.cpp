/*
 * Spells travel as transfer entities that carry their effects as components, and the rules here
 * turn the transfers that have arrived into changes on their targets. The resisting rule goes
 * first and may delete a transfer, send it back or answer it with damage. The other rules then
 * move effects to the target, heal it, let temporary health soak up damage, let thieves take coins
 * and hurt what is left. MakeDamage is shared along the way: temporary health lowers it in place
 * before the damage rule takes it. The last rule clears the arrivals, so each rule depends on its
 * place in AddTo.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "game/battle/systems/battle_system.hpp"
#include "game/battle/systems/modules.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/screen/shake_camera_service.hpp"
#include "game/services/vibration_handler.hpp"

namespace game {
namespace {

// A rule for the transfers of a query that have arrived at a target that still exists.
template <auto Arrivals>
class OnArrival : public BattleSystem {
public:
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity transfer : _aspect.*Arrivals) {
            // A copy, because Apply may delete the transfer or swap its ends, and the rule still
            // needs the target it arrived at.
            const InteractionTransfer route = _aspect.InteractionTransfer.Get(transfer);
            // An arrival whose target has gone is skipped here and left for
            // ClearSpellTransferSystem to remove.
            if (_aspect.Contains(route.Target)) Apply(transfer, route);
        }
    }

private:
    // Called once for each arrival, with a target that existed just before the call. The route
    // keeps its values even if the rule deletes the transfer.
    virtual void Apply(Entity transfer, const InteractionTransfer& route) = 0;
};

// Moves an effect from the transfer to its target, whose view shows it.
template <auto Arrivals, auto Effects, auto ShowView>
class Afflict : public OnArrival<Arrivals> {
    using OnArrival<Arrivals>::OnArrival;

    void Apply(Entity transfer, const InteractionTransfer& route) override {
        auto& effects = this->_aspect.*Effects;
        // The right side runs first, so the effect is off the transfer before the target's own is
        // looked up. A target that already has this effect gets the new one in its place;
        // strengths and durations do not add up.
        effects.GetOrAdd(route.Target) = *effects.Take(transfer);
        (this->_aspect.ViewOf(route.Target).*ShowView)();
    }
};

// The target's defences, before anything is applied.
class ResistDamageSystem : public OnArrival<&GameAspect::ActiveSpellIt> {
    using OnArrival::OnArrival;

    // The order decides which defence is spent. A target with both a shield and a mirror loses
    // only the shield to a Default hit, while a SkullBolt passes the shield and meets the mirror.
    // Both cases return at once, so a blocked or reflected hit is not also answered with return
    // damage.
    void Apply(Entity transfer, const InteractionTransfer& route) override {
        const auto [spell, target, sender] = route;
        if (_aspect.Shields.Has(target) && spell == SpellId::Default) return Block(transfer, target);
        if (_aspect.Mirror.Has(target) && (spell == SpellId::Default || spell == SpellId::SkullBolt)) {
            return Reflect(transfer, target);
        }
        // The sender gets back the damage as it arrived, before temporary health and armour lower
        // it: a hit of 20 returns 20 even if the target then loses only 5. The hit itself goes on
        // to the later rules.
        if (const MakeDamage* hit = _aspect.MakeDamage.Find(transfer); hit && _aspect.DamageReturn.Has(target)) {
            _aspect.DealDamage({.SpellId = SpellId::ReturnDamageSpell, .Target = sender, .Source = target},
                               hit->Damage);
        }
        // Immunity concerns just these two spells, and drops the whole transfer with everything it
        // carries. Other spells that stun or do periodic damage still work.
        if (_aspect.Immunity.Has(target) && (spell == SpellId::StoneStun || spell == SpellId::PoisonSpell)) {
            ShrugOff(transfer, target);
        }
    }

    // One blocked hit uses up the shield. Deleting the transfer takes all its effects with it, so
    // no later rule has anything to apply.
    void Block(Entity transfer, Entity target) {
        _aspect.DelEntity(transfer);
        _aspect.Shields.Del(target);
        _aspect.ViewOf(target).StopShield();
        _log.Info("Shield stop spell");
    }

    // The transfer flies back from the next run on, and the mirror is spent whatever its stack.
    void Reflect(Entity transfer, Entity target) {
        // The payload stays on the transfer, so the caster meets its own spell: 12 damage from an
        // enemy to the mage becomes 12 damage from the mage to that enemy. The trigger has to go,
        // because it marks the transfer as arrived, and the new projectile carries it back.
        InteractionTransfer& route = _aspect.InteractionTransfer.Get(transfer);
        std::swap(route.Source, route.Target);
        _aspect.InteractionTriggers.Del(transfer);
        _aspect.SpawnProjectiles.Add(transfer, {.SpellId = route.SpellId});
        _aspect.Mirror.Del(target);
        _aspect.ViewOf(target).StopMirror();
    }

    // Only the mirror of the view is started and stopped. A Mirror component that the target may
    // have is not spent.
    void ShrugOff(Entity transfer, Entity target) {
        _aspect.DelEntity(transfer);
        _aspect.ViewOf(target).PlayMirror();
        _aspect.ViewOf(target).StopMirror();
    }

    engine::Log& _log = Inject();
};

using ApplyDurationCurseSystem =
    Afflict<&GameAspect::DurationCurseTriggerIt, &GameAspect::DurationCurse, &ICharacterView::PlayDurationCurse>;
using ApplyArmorPearceSystem =
    Afflict<&GameAspect::ArmorPearceTriggerIt, &GameAspect::ArmorPearce, &ICharacterView::PlayPoison>;
using ApplySlowDownSystem =
    Afflict<&GameAspect::SlowDownAttackTriggerIt, &GameAspect::SlowDownAttack, &ICharacterView::PlaySlowDown>;

// A stun is requested through the aspect instead of being written to the target as Afflict does,
// and only its length is handed over.
class ApplyDisableSystem : public OnArrival<&GameAspect::DisableTriggerIt> {
    using OnArrival::OnArrival;

    void Apply(Entity transfer, const InteractionTransfer& route) override {
        _aspect.RequestStun(route.Target, _aspect.Disable.Take(transfer)->Timer);
    }
};

// Poison from the poison spell, a burn from any other.
class ApplyPeriodicDamageSystem : public OnArrival<&GameAspect::PoisonTriggerIt> {
    using OnArrival::OnArrival;

    void Apply(Entity transfer, const InteractionTransfer& route) override {
        // Poison and burns share one component, so a new one replaces the other along with its
        // remaining time.
        PeriodicDamage& effect = _aspect.Poison.GetOrAdd(route.Target) = *_aspect.Poison.Take(transfer);
        // The countdown starts at a full interval, so the first tick does not fall due on arrival.
        effect.TickTimeValue = effect.TickTime;
        ICharacterView& view = _aspect.ViewOf(route.Target);
        if (route.SpellId == SpellId::PoisonSpell) {
            view.PlayPoison();
        } else {
            view.PlayFireDot();
        }
    }
};

// The number shows the whole heal, even when less was missing.
class ApplyHealSystem : public OnArrival<&GameAspect::HealTriggerIt> {
    using OnArrival::OnArrival;

    void Apply(Entity transfer, const InteractionTransfer& route) override {
        const MakeHeal heal = *_aspect.MakeHeal.Take(transfer);
        Health& health = _aspect.Health.Get(route.Target);
        // With 90 of 100 health, a heal of 25 ends at 100, while the reaction below still records
        // 25.
        health.Value = glm::clamp(health.Value + heal.Value, 0.f, health.MaxValue);
        // A target has one reaction at a time. Damage is applied after healing, so a target that
        // gets both in one run ends up with the reaction to the damage.
        _aspect.InteractionReaction.GetOrAdd(route.Target) = {heal.Value, route.SpellId, /*Healing=*/true};

        ICharacterView& view = _aspect.ViewOf(route.Target);
        view.PlayHeal(heal.DisableViewAfterMakeHeal);
        view.SetHealth(health.Value, health.MaxValue, route.SpellId);
    }
};

// Temporary health takes the hit first. A hit that it takes whole shows no number.
class CheckTemporaryHealthSystem : public OnArrival<&GameAspect::DamageTriggerIt> {
    using OnArrival::OnArrival;

    void Apply(Entity transfer, const InteractionTransfer& route) override {
        TemporaryHealth* barrier = _aspect.TemporaryHealth.Find(route.Target);
        if (!barrier) return;
        // A reference, so what the barrier leaves over is written straight into the hit that
        // ApplyDamageSystem takes later. With a barrier of 10, a hit of 15 brings the amount to -5
        // and goes on as 5; a hit of 6 leaves 4 and becomes -4, which means that nothing is left.
        float& damage = _aspect.MakeDamage.Get(transfer).Damage;
        barrier->Amount -= damage;
        damage = -barrier->Amount;
        _aspect.ViewOf(route.Target).SetTemporaryHealth(barrier->Amount);

        if (barrier->Amount <= 0) {
            // Return damage ends together with the barrier. Its duration is set to 0 and the
            // component stays in place here.
            if (DamageReturn* thorns = _aspect.DamageReturn.Find(route.Target)) thorns->Duration = 0;
            _aspect.TemporaryHealth.Del(route.Target);
        }
        // ApplyDamageSystem takes MakeDamage from the arrivals without a check, so a hit that was
        // soaked up must lose the component and not stay with a value of zero or less.
        if (damage <= 0) _aspect.MakeDamage.Del(transfer);
    }
};

// A thief's hit on the mage takes coins, if there are enough.
class MoneyStealSystem : public OnArrival<&GameAspect::DamageTriggerIt> {
    using OnArrival::OnArrival;

    void Apply(Entity, const InteractionTransfer& route) override {
        MoneySteal* thief = _aspect.MoneySteal.Find(route.Source);
        if (!thief || !_aspect.Players.Has(route.Target)) return;
        // The hit counts even if the coins cannot be paid. StolenMoney grows only by what was
        // really taken, and a payment is the full amount or nothing.
        ++thief->HitCount;
        const int amount = _staticData.GameDTO().PlayerDto.MoneyStealAmount;
        if (_currencyService.TrySubtractResource(CurrencyType::Soft, amount)) thief->StolenMoney += amount;
    }

    const StaticData& _staticData = Inject();
    CurrencyService& _currencyService = Inject();
};

// Unlike the rules on OnArrival, this one takes the damage off the transfer before it looks for
// the target, so the component goes even when the target is gone.
class ApplyDamageSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity transfer : _aspect.DamageTriggerIt) {
            const MakeDamage hit = *_aspect.MakeDamage.Take(transfer);
            // This is a reference and is read again after Hurt, so Hurt must leave the transfer in
            // place.
            const InteractionTransfer& route = _aspect.InteractionTransfer.Get(transfer);
            if (!_aspect.Contains(route.Target)) continue;
            Hurt(route.Target, hit, route.SpellId);
            MakeFelt(route.Target, hit);
        }
    }

    void Hurt(Entity target, const MakeDamage& hit, SpellId spell) {
        float exposure = 1;
        if (const ArmorPearce* pierced = _aspect.ArmorPearce.Find(target)) exposure += pierced->Percent;
        if (const ArmorBuff* armor = _aspect.ArmorBuff.Find(target)) exposure -= armor->Percent;
        // Piercing and armour are added up before they multiply, and the result is rounded up: a
        // hit of 10 with 0.25 pierced and 0.5 armour has an exposure of 0.75, which gives 7.5 and
        // so 8. Armour that outweighs the rest gives 0, never a heal.
        const float damage = std::max(0.f, std::ceil(hit.Damage * exposure));

        _aspect.InteractionReaction.GetOrAdd(target) = {
            .Value = damage, .SpellId = spell, .ResistToSpell = hit.ResistToSpell, .WeakToSpell = hit.WeakToSpell};
        float& health = _aspect.Health.Get(target).Value;
        // Health stops at 0, while the reaction above keeps the full damage: a hit of 8 on 5
        // health shows 8.
        health -= std::min(health, damage);
        // Less than one point counts as dead, so a remainder such as 0.5 does not keep a character
        // alive.
        if (health < 1) _aspect.RequestState(target, StateType::Dead);
    }

    // A practice target takes its hits in silence.
    void MakeFelt(Entity target, const MakeDamage& hit) {
        const bool isEnemy = _aspect.Enemies.Has(target);
        if (isEnemy || _aspect.Players.Has(target)) {
            const SoundsHub& sounds = _assetProvider.GetSounds();
            const SoundData& sound = isEnemy ? sounds.HitEnemySound() : sounds.HitPlayerSound();
            _soundService.CreateSoundBuilder().WithPosition(PositionOf(target)).WithRandomPitch().Play(sound);
        }
        // The two shakes are independent, so a rage hit on an enemy shakes and vibrates twice. A
        // hit that armour brought down to 0 is still heard and felt.
        if (isEnemy) Shake(ShakeCameraType::Light);
        if (hit.IsRage) Shake(ShakeCameraType::Medium);
    }

    void Shake(ShakeCameraType strength) {
        _shakeCameraService.ShakeCamera(strength);
        _vibrationHandler.AddVibration(MyHapticTypes::SoftImpact);
    }

    SoundService& _soundService = Inject();
    const AssetProvider& _assetProvider = Inject();
    ShakeCameraService& _shakeCameraService = Inject();
    VibrationHandler& _vibrationHandler = Inject();
};

// What has arrived is done with. Only a bomb lives on, until its fuse has burnt down.
class ClearSpellTransferSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        // The target is not checked here, so arrivals whose target has vanished are cleared as
        // well. A bomb loses its route and its trigger, and so cannot arrive a second time.
        for (const Entity transfer : _aspect.ActiveSpellIt) {
            if (_aspect.Bomb.Has(transfer)) {
                _aspect.InteractionTriggers.Del(transfer);
                _aspect.InteractionTransfer.Del(transfer);
            } else {
                _aspect.DelEntity(transfer);
            }
        }
    }
};

}  // namespace

// The rules run in the order in which they are added. Healing before damage can save a life: 5
// health, a heal of 10 and a hit of 12 leave 3, while the other order would request death. The
// thief must come before ApplyDamageSystem, which takes away the damage that marks a hit, and
// clearing must stay last because it deletes what the others read.
void ApplyEffectsModule::AddTo(engine::SystemList& systems) const {
    systems.Add<ResistDamageSystem>()
        .Add<ApplyDurationCurseSystem>()
        .Add<ApplyDisableSystem>()
        .Add<ApplyPeriodicDamageSystem>()
        .Add<ApplyArmorPearceSystem>()
        .Add<ApplySlowDownSystem>()
        .Add<ApplyHealSystem>()
        .Add<CheckTemporaryHealthSystem>()
        .Add<MoneyStealSystem>()
        .Add<ApplyDamageSystem>()
        .Add<ClearSpellTransferSystem>();
}

}  // namespace game
