/*
 * The mage's states are handled by separate systems, where Begin starts what a state shows and
 * returns its time, and End requests the state that follows. A hit does not cast by itself: it
 * creates a PlayerReleaseSpell entity, and the release system answers by casting the queued
 * SpellMessages. With auto-attack on, the end of a reload requests the next attack; otherwise the
 * mage goes idle.
 */
#include "game/battle/systems/modules.hpp"
#include "game/battle/systems/states.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"

namespace game {
namespace {

constexpr float DeathTime = 3.4f;

constexpr auto Mage = &GameAspect::PlayerStatesIt;

// A multiplier for times, not a share taken off: a Percent of 1.5 stretches 2 seconds to 3.
// Without the component times stay as they are.
float AttackTimeFactor(const GameAspect& aspect, Entity player) {
    const SlowDownAttack* slowDown = aspect.SlowDownAttack.Find(player);
    return slowDown ? slowDown->Percent : 1;
}

class PlayerStartAttackSystem : public WindUp<Mage> {
    using WindUp::WindUp;

    float Begin(Entity player) override {
        AttackTimers& timers = _aspect.AttackTimers.Get(player);
        // Only an auto-attack comes before the first cast.
        const CurrentCastSpell* cast = _aspect.CurrentCastSpell.Find(player);
        // Stored in the timers as well as passed to the animation, so both use the slowed time.
        timers.FullDuration = (cast ? cast->CastTime : timers.AutoAttackTime) * AttackTimeFactor(_aspect, player);
        return PlayAttack(player, timers.FullDuration, cast ? cast->Id : SpellId::Default);
    }
};

// The hit calls for the release; then the animation plays out.
class PlayerMakeAttackSystem : public TimedState<Mage, StateType::MakeAttack, &GameAspect::MakeAttack> {
    using TimedState::TimedState;

    float Begin(Entity player) override {
        _aspect.NewEntityWith(_aspect.PlayerReleaseSpell);
        return _aspect.AttackTimers.Get(player).AfterHit;
    }

    void End(Entity player) override {
        _aspect.RequestState(player, StateType::Idle);
        _aspect.ViewOf(player).StopAttack();
    }
};

// One hit releases every cast that is waiting.
class PlayerReleaseSpellsSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity hit : _aspect.PlayerReleaseSpellIt) {
            // Release takes the message off each queued entity, so a second hit in the same run
            // finds nothing more to cast.
            for (const Entity queued : _aspect.SpellMessagesIt) Release(queued);
            _aspect.PlayerReleaseSpell.Del(hit);
        }
    }

    void Release(Entity queued) {
        const Entity player = _aspect.PlayerEntity();
        SpellMessage cast = *_aspect.SpellMessages.Take(queued);
        const SoundsHub& sounds = _assetProvider.GetSounds();
        const SoundData& sound =
            cast.Id == SpellId::Default ? sounds.PlayerDefaultAttack() : sounds.PlayerSpellAttack();
        const auto& levels = _aspect.PlayerSpellsLevelsMap.Get(player).Value;
        // A spell missing from the player's map is cast at level 1.
        const int level = levels.contains(cast.Id) ? levels.at(cast.Id) : 1;

        // The cast is moved away here, so the sound and the level, which need its Id, are chosen
        // first.
        _aspect.CastPlayerSpell(std::move(cast), level);
        _soundService.CreateSoundBuilder().WithPosition(PositionOf(player)).WithRandomPitch().Play(sound);
    }

    SoundService& _soundService = Inject();
    const AssetProvider& _assetProvider = Inject();
};

// The reload does not end before there is somebody to attack.
class PlayerReloadAttackSystem : public TimedState<Mage, StateType::Reload, &GameAspect::ReloadAttack> {
public:
    PlayerReloadAttackSystem(const engine::SystemList& systems, bool autoAttack)
        : TimedState(systems), _autoAttack(autoAttack) {}

private:
    float Begin(Entity player) override {
        _aspect.ViewOf(player).StopAttack();
        return _aspect.AttackTimers.Get(player).AutoAttackReload * AttackTimeFactor(_aspect, player);
    }

    bool MayEnd(Entity player) override {
        // With no living enemy the state is held and the attack animation is kept stopped; the
        // reload time may have passed long before.
        if (!_aspect.AliveEnemiesIt.IsEmpty()) return true;
        _aspect.ViewOf(player).StopAttack();
        return false;
    }

    void End(Entity player) override {
        // This request closes the auto-attack loop. Without auto-attack, a new attack has to be
        // requested from elsewhere.
        _aspect.RequestState(player, _autoAttack ? StateType::StartAttack : StateType::Idle);
    }

    bool _autoAttack;
};

using PlayerDisableSystem = Stun<Mage>;

// The battle is lost once the mage has faded away.
class PlayerDeathSystem : public TimedState<Mage, StateType::Dead, &GameAspect::Death> {
    using TimedState::TimedState;

    float Begin(Entity player) override {
        _aspect.ViewOf(player).PlayDeath();
        const SoundData& sound = _assetProvider.GetSounds().DeathSound();
        _soundService.CreateSoundBuilder().WithPosition(PositionOf(player)).WithRandomPitch().Play(sound);
        return DeathTime;
    }

    void End(Entity player) override {
        // Destroys the view's object; the player entity is not deleted here, so its view must not
        // be used after this.
        _aspect.ViewOf(player).Transform().Destroy();
        _aspect.NewEntityWith(_aspect.LooseGame);
    }

    SoundService& _soundService = Inject();
    const AssetProvider& _assetProvider = Inject();
};

// The channel lasts for the spell's FlyTime. CurrentCastSpell must be on the player from Begin to
// End, as both read it without checking.
class PlayerChannelSpellSystem : public TimedState<Mage, StateType::ChannelSpell, &GameAspect::ChannelSpell> {
    using TimedState::TimedState;

    float Begin(Entity player) override {
        const CurrentCastSpell& cast = _aspect.CurrentCastSpell.Get(player);
        _aspect.ViewOf(player).PlayChannel(cast.Id, cast.FlyTime);
        return cast.FlyTime;
    }

    void End(Entity player) override {
        // The Id is still needed to stop the right channel, so the component is deleted
        // afterwards.
        _aspect.ViewOf(player).StopChannel(_aspect.CurrentCastSpell.Get(player).Id);
        _aspect.CurrentCastSpell.Del(player);
        _aspect.RequestState(player, StateType::Idle);
    }
};

// The mage runs on the spot while the scenery moves.
class PlayerMoveSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity player : _aspect.PlayerStatesIt) {
            const bool isMoving = _aspect.StateOf(player) == StateType::Move;
            // StartMove records that the run animation is on. When it agrees with the state there
            // is nothing to do, so PlayRun and StopRun are called on changes and not in each run.
            if (isMoving == _aspect.StartMove.Has(player)) continue;
            if (isMoving) {
                _aspect.StartMove.Add(player);
                _aspect.ViewOf(player).PlayRun();
            } else {
                _aspect.ViewOf(player).StopRun();
                _aspect.StartMove.Del(player);
            }
        }
    }
};

}  // namespace

void PlayerStateModule::AddTo(engine::SystemList& systems) const {
    // The auto-attack flag goes to the reload system, the one that chooses between attacking again
    // and idling.
    systems.Add<PlayerStartAttackSystem>()
        .Add<PlayerMakeAttackSystem>()
        .Add<PlayerReleaseSpellsSystem>()
        .Add<PlayerReloadAttackSystem>(AutoAttack)
        .Add<PlayerDisableSystem>()
        .Add<PlayerDeathSystem>()
        .Add<PlayerChannelSpellSystem>()
        .Add<PlayerMoveSystem>();
}

}  // namespace game
