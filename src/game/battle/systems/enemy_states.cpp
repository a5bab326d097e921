/*
 * Drives an enemy from its entrance to its end, with one system per state. Begin returns how long
 * a state lasts, and End requests what follows: Spawn leads to Reload, Reload to StartAttack, and
 * MakeAttack back to Reload, to Idle for a passive enemy, or straight to StartAttack in rage. Dead
 * and RunAway delete the enemy after settling its count for the room. The chosen spell travels in
 * components: the reload moves it from SelectedSpells to NextSpells, and the hit takes it from
 * there.
 */
#include <algorithm>

#include <glm/ext/quaternion_trigonometric.hpp>

#include "game/battle/spell_service.hpp"
#include "game/battle/systems/modules.hpp"
#include "game/battle/systems/states.hpp"
#include "game/data/game_const.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/fly_item_service.hpp"

namespace game {
namespace {

using engine::Vec3;

constexpr float BossEntranceTime = 4;
constexpr float JumpHeight = 3.5f;

constexpr auto Enemies = &GameAspect::EnemyStatesIt;

// How many times as long the enemy's attack and reload take.
float SlowDownOf(const GameAspect& aspect, Entity enemy) {
    // The shares add up and do not multiply: a slow-down of 0.5 and a curse of 0.25 give 1.75, so
    // an attack of 2 takes 3.5. With neither the factor is 1.
    float factor = 1;
    if (const SlowDownAttack* slowDown = aspect.SlowDownAttack.Find(enemy)) factor += slowDown->Percent;
    if (const DurationCurse* curse = aspect.DurationCurse.Find(enemy)) factor += curse->Percent;
    return factor;
}

// The room is clear when the last of its enemies is gone.
void CountAsGone(GameAspect& aspect) {
    RoomProgressData& room = aspect.RoomProgressDatas.Get(aspect.RoomsEntity());
    // The count goes up before the comparison, so the third of three enemies clears the room. Each
    // enemy must therefore be counted once.
    if (++room.DeadEnemiesCount >= room.SpawnedEnemiesCount) aspect.ClearRoom();
}

void Remove(GameAspect& aspect, Entity enemy) {
    // The view is reached through the entity, so its object is destroyed while the entity still
    // exists.
    aspect.ViewOf(enemy).Transform().Destroy();
    aspect.DelEntity(enemy);
}

// A thief makes off once it has hit often enough.
class CheckRunAwaySystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity thief : _aspect.MoneyStealIt) {
            MoneySteal& tally = _aspect.MoneySteal.Get(thief);
            if (tally.HitCount < tally.HitMax) continue;
            // Starting the tally afresh keeps the next run from requesting the same state again.
            tally.HitCount = 0;
            _aspect.RequestState(thief, StateType::RunAway);
        }
    }
};

// The entrance, of the kind that the enemy's view asks for. Until it is over the enemy cannot be aimed at.
class EnemySpawnStateSystem : public TimedState<Enemies, StateType::Spawn, &GameAspect::Spawn> {
    using TimedState::TimedState;

    float Begin(Entity enemy) override {
        ICharacterView& view = _aspect.ViewOf(enemy);
        engine::Object& body = view.Transform();
        Spawn& spawn = _aspect.Spawn.Get(enemy);
        // Each kind first saves where the body is to end up, then moves or shrinks it to its
        // starting look. The order matters, because the body's present state is the one record of
        // the target.
        switch (view.SpawnType()) {
            case SpawnType::JumpAndRotate:
                spawn.TargetRotation = body.Rotation();
                // Half a turn about the z axis, undone during the leap. The case then falls
                // through, as this entrance is a jump as well.
                spawn.StartRotation = body.Rotation() * glm::angleAxis(engine::Pi, Vec3(0, 0, 1));
                [[fallthrough]];
            case SpawnType::Jump:
                spawn.TargetPosition = body.Position();
                // The jump starts from the last of the ground spawns, so the level needs at least
                // one.
                spawn.StartPosition = _level.GroundSpawns.at(_level.GroundSpawns.size() - 1)->Position();
                // The control point lies above the middle of the way: from (0, 0, 0) to (4, 0, 0)
                // it is (2, 3.5, 0).
                spawn.ControlPosition = (spawn.StartPosition + spawn.TargetPosition) / 2.f + Vec3(0, JumpHeight, 0);
                body.SetPosition(spawn.StartPosition);
                spawn.Duration = DrawEntranceTime();
                break;
            case SpawnType::FromZero:
                spawn.TargetScale = body.LocalScale();
                body.SetLocalScale(Vec3(0));
                spawn.Duration = DrawEntranceTime();
                break;
            case SpawnType::BossSpecial: {
                const Health& health = _aspect.Health.Get(enemy);
                spawn.Duration = BossEntranceTime;
                view.PlaySpawn(BossEntranceTime);
                _messenger.Pub(BossHealth{health.Value, health.MaxValue});
                break;
            }
            // No duration is set here, so the one already in the Spawn component is returned.
            case SpawnType::None: break;
        }
        view.SetHealthView(false);
        return spawn.Duration;
    }

    void Continue(Entity enemy) override {
        const ICharacterView& view = _aspect.ViewOf(enemy);
        engine::Object& body = view.Transform();
        const Spawn& spawn = _aspect.Spawn.Get(enemy);
        // Runs from 0 to 1 as the timer runs down: with a Duration of 0.5 and a Timer of 0.1 it is
        // 0.8.
        const float t = engine::Clamp01(1 - spawn.Timer / spawn.Duration);
        // The fourth power makes the leap start slowly and land fast: halfway through the time it
        // has covered about 0.06 of the curve. Growing from zero uses the even t instead.
        const float leap = t * t * t * t;
        switch (view.SpawnType()) {
            case SpawnType::JumpAndRotate:
                body.SetRotation(engine::Lerp(spawn.StartRotation, spawn.TargetRotation, leap));
                [[fallthrough]];
            case SpawnType::Jump:
                body.SetPosition(Helper::CalculateBezierPoint(leap, spawn.StartPosition, spawn.ControlPosition,
                                                              spawn.TargetPosition));
                break;
            case SpawnType::FromZero: body.SetLocalScale(spawn.TargetScale * t); break;
            // The boss entrance needs no steps here, since the view was told to play it in Begin.
            default: break;
        }
    }

    void End(Entity enemy) override {
        // The first state after the entrance is a reload, so an enemy announces its attack before
        // it makes one.
        _aspect.RequestState(enemy, StateType::Reload);
        _aspect.ViewOf(enemy).SetHealthView(true);
    }

    // Between 0.45 and 0.6, drawn anew for each enemy, so that a group does not land all at once.
    float DrawEntranceTime() { return _random.Range(0.2f, 0.35f) + 0.25f; }

    const Level& _level = Inject();
    Messenger& _messenger = Inject();
    engine::Random& _random = Inject();
};

class EnemyHealthRegenSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity enemy : _aspect.EnemyHealthRegenIt) {
            Health& health = _aspect.Health.Get(enemy);
            if (health.Value >= health.MaxValue) continue;
            health.Value += _aspect.HealthRegen.Get(enemy).RegenPerSec * _time.Delta();
            _aspect.ViewOf(enemy).SetHealth(health.Value, health.MaxValue, SpellId::Default);
        }
    }
};

// Enemies hold their wind-up while they cannot see the mage.
class EnemyStartAttackSystem : public WindUp<Enemies> {
    using WindUp::WindUp;

    void Run() override {
        // The whole base run is skipped, so a wind-up neither starts nor moves on in the meantime.
        if (!_aspect.VisiblePlayersIt.IsEmpty()) WindUp::Run();
    }

    float Begin(Entity enemy) override {
        // The factor is read once, as the wind-up begins, and the animation gets the same
        // stretched duration.
        const float duration = SlowDownOf(_aspect, enemy) * _aspect.AttackTimers.Get(enemy).FullDuration;
        return PlayAttack(enemy, duration, SpellId::Default);
    }
};

// The hit. When the attack is over it adds rage, and a full meter means another attack at once.
class EnemyMakeAttackSystem : public TimedState<Enemies, StateType::MakeAttack, &GameAspect::MakeAttack> {
    using TimedState::TimedState;

    float Begin(Entity enemy) override {
        ICharacterView& view = _aspect.ViewOf(enemy);
        view.StopAttack();
        const std::optional<NextSpell> next = _aspect.NextSpells.Take(enemy);
        // A NextSpell without SpellData counts as no spell, and the plain attack is made instead.
        // That one needs a player to aim at, while a spell is cast without this check.
        if (next && next->SpellData) {
            const EnemySpell& spell = *next->SpellData;
            _aspect.CastEnemySpell(enemy, spell, _spellService.GetEnemySpellDto(spell.SpellId));
            view.ShowSpellLabel(spell.SpellId);
        } else if (!_aspect.PlayersIt.IsEmpty()) {
            SendPlainAttack(enemy);
        }
        return _aspect.AttackTimers.Get(enemy).AfterHit;
    }

    // A stun that is about to begin will come back to this state, and without its timer that would be a second hit.
    bool MayEnd(Entity enemy) override {
        // With no state waiting, or none of them a Disable, the attack may end as usual.
        const NextState* next = _aspect.NextStates.Find(enemy);
        return !next || std::ranges::count(next->States, StateType::Disable) == 0;
    }

    void End(Entity enemy) override {
        Rage& rage = _aspect.Rages.Get(enemy);
        // An attack made in rage adds nothing to the meter. With a Max of 100, 40 per attack and a
        // multiplier of 1, the meter goes 40, 80, 120: the third attack sets off the rage, the
        // fourth is the raging one, and after it the meter is still 0 and the enemy reloads.
        if (!rage.IsRage) {
            rage.Current +=
                rage.AddPerAttack * _aspect.EnemiesGlobalAffixes.Get(_aspect.PlayerEntity()).RageGainMultiplier;
        }
        // Shown before the meter is emptied below, so the bar is seen full when rage sets in.
        _aspect.ViewOf(enemy).SetRageBar(rage.Current, rage.Max, rage.AddPerAttack);

        // Has to stay set until the next attack ends, because SendPlainAttack reads it for the
        // damage bonus.
        rage.IsRage = rage.Current >= rage.Max;
        if (rage.IsRage) {
            rage.Current = 0;
            _aspect.RequestState(enemy, StateType::StartAttack);
        } else {
            _aspect.RequestState(enemy, _aspect.IsPassive.Has(enemy) ? StateType::Idle : StateType::Reload);
        }
    }

    void SendPlainAttack(Entity enemy) {
        const Rage& rage = _aspect.Rages.Get(enemy);
        // DamageBonus is a factor, not an addition: 10 with a bonus of 1.5 hits for 15.
        const float damage = _aspect.Damages.Get(enemy).Value * (rage.IsRage ? rage.DamageBonus : 1);
        const SpellId spell = PlainAttackOf(_aspect.Enemies.Get(enemy).Id);

        const Entity transfer =
            _aspect.NewTransfer({.SpellId = spell, .Target = _aspect.PlayerEntity(), .Source = enemy});
        // The damage is settled at launch and rides on the transfer, along with whether it was a
        // raging hit.
        _aspect.MakeDamage.Add(transfer, {.IsRage = rage.IsRage, .Damage = damage});
        _aspect.SpawnProjectiles.Add(transfer, {spell, _aspect.AttackTimers.Get(enemy).AutoAttackFly});
    }

    const SpellService& _spellService = Inject();
};

// The enemy announces its next attack, and waits.
class EnemyReloadAttackSystem : public TimedState<Enemies, StateType::Reload, &GameAspect::ReloadAttack> {
    using TimedState::TimedState;

    float Begin(Entity enemy) override {
        SpellId announced = SpellId::Default;
        if (const std::optional<SelectedSpell> selected = _aspect.SelectedSpells.Take(enemy)) {
            if (selected->SpellData) announced = selected->SpellData->SpellId;
            // A selection without SpellData overwrites an older NextSpell, which makes the next
            // hit a plain one. With no selection at all, NextSpells is left as it is.
            _aspect.NextSpells.GetOrAdd(enemy).SpellData = selected->SpellData;
        }
        // The view gets the same time that the state lasts, so the announcement and the wait end
        // together.
        const float time = SlowDownOf(_aspect, enemy) * _aspect.AttackTimers.Get(enemy).Reload;
        _aspect.ViewOf(enemy).ShowNextSpell(announced, time);
        return time;
    }

    void End(Entity enemy) override { _aspect.RequestState(enemy, StateType::StartAttack); }
};

using EnemyDisableSystem = Stun<Enemies>;

// The rewards fly as the enemy falls; it counts for the room once its body is gone.
class EnemyDeathSystem : public TimedState<Enemies, StateType::Dead, &GameAspect::Death> {
    using TimedState::TimedState;

    float Begin(Entity entity) override {
        const Enemy& enemy = _aspect.Enemies.Get(entity);
        ICharacterView& view = _aspect.ViewOf(entity);
        view.PlayDeath();

        // The rewards start from the enemy's place on the screen, taken now because the body is
        // destroyed in End.
        const Vec3 onScreen(_adaptiveScreenService.GetScreenObjectPos(view.SpellSpawnPoint().Position()), 0);
        PayCoins(enemy.Reward, onScreen);
        // This is the tally for the report at the end of the battle, kept apart from the currency
        // paid out above.
        _aspect.InBattleResources.Get(_aspect.PlayerEntity()).Soft += enemy.Reward;
        DropMana(enemy.DropManaAmount, onScreen);
        // A thief that is killed gives back what it stole. The sum is paid out but not added to
        // the battle's tally.
        if (const MoneySteal* loot = _aspect.MoneySteal.Find(entity)) PayCoins(loot->StolenMoney, onScreen);
        // Read by the enemy reactions, where it strengthens the enemies that rage on a death.
        _aspect.NewEntityWith(_aspect.DeathReaction);
        return GameConst::DeathTimer;
    }

    void End(Entity enemy) override {
        // Enemies with a debug tag do not advance the room's count.
        if (!_aspect.DebugTags.Has(enemy)) CountAsGone(_aspect);
        if (_aspect.Enemies.Get(enemy).Id == EnemyId::Ent) {
            _messenger.Pub(EventAnalyticStruct{.EventType = EventAnalyticType::TutorialEvent,
                                               .TutorialName = DefeatFirstLocationBoss});
        }
        // Comes last, since the checks above still read the enemy's components.
        Remove(_aspect, enemy);
    }

    void PayCoins(int amount, Vec3 from) {
        _currencyService.AddResource(CurrencyType::Soft, amount, /*autoSave=*/true, from, /*fly=*/true);
    }

    void DropMana(float amount, Vec3 from) {
        // The icon may land after the battle has ended.
        const auto collect = [aspect = engine::Ref(_aspect), amount] {
            // Mana is given when the icon lands, so both the aspect and the player are checked at
            // that moment. The multiplier below is also the one in force then, not at the time of
            // death.
            if (!aspect || aspect->PlayersIt.IsEmpty()) return;
            const float multiplier = aspect->EnemiesGlobalAffixes.Get(aspect->PlayerEntity()).ManaDropMultiplier;
            aspect->RequestMana(ManaOpType::Add, multiplier * amount);
        };
        _flyItemService.FlyItem({.Sprite = _assetProvider.GetStatIconSpite(StatType::ManaRegen),
                                 .StartPosition = from,
                                 .EndPosition = _adaptiveScreenService.GetBattleMediator()->GetManaIconPos(),
                                 .Action = collect});
    }

    Messenger& _messenger = Inject();
    const AssetProvider& _assetProvider = Inject();
    FlyItemService& _flyItemService = Inject();
    CurrencyService& _currencyService = Inject();
    const AdaptiveScreenService& _adaptiveScreenService = Inject();
};

// A thief that gets away uses the same Death component for its timer as a dying enemy, but pays no
// reward, returns no stolen money and leaves no death marker. It still counts as gone, or the room
// could not be cleared.
class EnemyRunAwaySystem : public TimedState<Enemies, StateType::RunAway, &GameAspect::Death> {
    using TimedState::TimedState;

    float Begin(Entity) override { return GameConst::DeathTimer; }

    void End(Entity enemy) override {
        CountAsGone(_aspect);
        Remove(_aspect, enemy);
    }
};

}  // namespace

SpellId PlainAttackOf(EnemyId id) {
    // Relies on the order of the EnemyId values: whatever is declared between these two also
    // shoots the skull bolt.
    const bool isFirstMushroom = id >= EnemyId::Mushroom1 && id <= EnemyId::Mushroom1_EarthRes;
    return isFirstMushroom ? SpellId::SkullBolt : SpellId::Default;
}

void EnemyStateModule::AddTo(engine::SystemList& systems) const {
    systems.Add<CheckRunAwaySystem>()
        .Add<EnemySpawnStateSystem>()
        .Add<EnemyHealthRegenSystem>()
        .Add<EnemyStartAttackSystem>()
        .Add<EnemyMakeAttackSystem>()
        .Add<EnemyReloadAttackSystem>()
        .Add<EnemyDisableSystem>()
        .Add<EnemyDeathSystem>()
        .Add<EnemyRunAwaySystem>();
}

}  // namespace game
