/*
 * Spawn systems take a request off a transfer entity, create the spell's view and put a Projectile
 * or a FireStorm on that same entity, so its route and payloads stay with it. Move systems then
 * advance Transition by frame time over Duration and place the view. A projectile that lands marks
 * its transfer with InteractionTriggers for a later stage. A storm deals its damage itself at
 * intervals, and its transfer is deleted at the end.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.hpp"
#include "game/battle/systems/battle_system.hpp"
#include "game/battle/systems/modules.hpp"
#include "game/data/game_const.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/levels/level.hpp"
#include "game/toolkit/helper.hpp"
#include "game/views/projectiles/projectile_views.hpp"

namespace game {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float FadeTime = 0.35f;

// An odd number makes the sweep finish at the target end: at Transition 1 the phase is 3, its
// remainder by 2 is 1, and that is the far end.
constexpr int StormLegs = 3;
// At most one tick is dealt in a run, and the timer restarts at the full value, so two ticks are
// never closer than this.
constexpr float StormTickTime = 0.2f;
constexpr float StormRadius = 2;

// Turns the view's right side that way, if it is a way at all.
void PointAlong(ProjectileBase& view, Vec3 direction) {
    // Without a direction the view keeps its rotation; atan2(0, 0) would swing it to the right.
    if (engine::IsZero(direction)) return;
    // Only x and y count: (0, 1) gives 90 degrees and (1, 0) gives 0.
    view.GetObject().SetRotation(engine::Euler({0, 0, glm::degrees(std::atan2(direction.y, direction.x))}));
}

void FadeOut(const engine::Ref<ProjectileBase>& view) {
    // The view may already have gone with the object it hangs under.
    if (view) view->PlayDestroy(FadeTime, false);
}

// What the three kinds of launch share.
class LaunchSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;

protected:
    ProjectileBase& NewView(SpellId spell, Object& parent) {
        return _scenes.Instantiate(_assetProvider.GetProjectile(spell), parent);
    }

    Object& AimPoint(SpellId spell, Entity target) const {
        // A bomb aims at the level's fixed area point, so the target entity does not matter for
        // it. Other spells need a target that has a view.
        return spell == SpellId::BombSpell ? *_level.AoeDamageTarget : _aspect.ViewOf(target).TakeDamagePoint();
    }

    // Gives the flight its view, at its origin and facing its target, and sets it off.
    void Launch(Entity transfer, SpellId spell, Object& parent, Projectile flight) {
        // The flight must arrive with Target set, because the first rotation is worked out from
        // it; View is filled in here.
        ProjectileBase& view = NewView(spell, parent);
        view.GetObject().SetPosition(flight.Origin);
        PointAlong(view, flight.Target->Position() - flight.Origin);
        view.Play();
        flight.View = view;
        _aspect.Projectiles.GetOrAdd(transfer) = std::move(flight);
    }

    const Level& _level = Inject();

private:
    const AssetProvider& _assetProvider = Inject();
    engine::Scenes& _scenes = Inject();
};

class SpawnProjectileSystem : public LaunchSystem {
    using LaunchSystem::LaunchSystem;

    void Run() override {
        for (const Entity transfer : _aspect.ToSpawnProjectileIt) {
            // Taking the request off the transfer launches it once.
            const auto [spell, flyTime] = *_aspect.SpawnProjectiles.Take(transfer);
            const InteractionTransfer& route = _aspect.InteractionTransfer.Get(transfer);
            // Both ends are needed here: the source gives the origin and the parent of the view,
            // the target gives the aim. If one is gone the whole transfer is dropped, payloads
            // included.
            if (!_aspect.Contains(route.Target) || !_aspect.Contains(route.Source)) {
                _aspect.DelEntity(transfer);
                continue;
            }

            const ICharacterView& sender = _aspect.ViewOf(route.Source);
            Object& aim = AimPoint(spell, route.Target);
            // The fly time is a time per unit of distance, not a total: a pace of 0.1 over a
            // distance of 5 makes a flight of 0.5. Zero or less selects the default.
            const float pace = flyTime > 0 ? flyTime : GameConst::DefaultFlightPace;
            const bool isLobbed = spell == SpellId::WaterBubbles || spell == SpellId::BombSpell;
            Launch(transfer, spell, sender.GroundPoint(),
                   {.Target = aim,
                    .Origin = sender.SpellSpawnPoint().Position(),
                    .Duration = pace * glm::distance(sender.Transform().Position(), aim.Position()),
                    .Deviation = isLobbed ? GameConst::BombDeviation : GameConst::ProjectileDeviation});
        }
    }
};

// A meteor falls from the point of the sky that is farthest from its target.
class SpawnSkyProjectileSystem : public LaunchSystem {
    using LaunchSystem::LaunchSystem;

    void Run() override {
        for (const Entity transfer : _aspect.ToSpawnMeteoriteIt) {
            const auto [spell, flyTime] = *_aspect.SpawnMeteorite.Take(transfer);
            const Entity target = _aspect.InteractionTransfer.Get(transfer).Target;
            // The source is not looked at, so a meteor can fall after its sender is gone.
            if (!_aspect.Contains(target)) {
                _aspect.DelEntity(transfer);
                continue;
            }

            // A channelled meteorite strikes the ground under the target, not the point where
            // other spells hit the body.
            Object& aim =
                spell == SpellId::ChannelMeteorite ? _aspect.ViewOf(target).GroundPoint() : AimPoint(spell, target);
            const auto distanceOf = [&aim](const Level::Point& sky) {
                return glm::distance(sky->Position(), aim.Position());
            };
            // Of equally far points the first listed wins: distances 4, 9, 9 pick the second
            // point. The end comes back only when the list is empty.
            const auto farthest = std::ranges::max_element(_level.SkySpawns, {}, distanceOf);
            if (farthest == _level.SkySpawns.end()) throw std::out_of_range("The scene has no sky spawn");

            const Level::Point& start = *farthest;
            // Here a time below 0.01 also counts as not given, so 0.005 takes the default pace.
            const float pace = flyTime >= 0.01f ? flyTime : GameConst::DefaultFlightPace;
            // The view hangs under the sky point and not under the sender, unlike an ordinary
            // projectile.
            Launch(transfer, spell, *start,
                   {.Target = aim,
                    .Origin = start->Position(),
                    .Duration = pace * distanceOf(start),
                    .Deviation = GameConst::ProjectileDeviation});
        }
    }
};

class SpawnFireStormSystem : public LaunchSystem {
    using LaunchSystem::LaunchSystem;

    void Run() override {
        for (const Entity transfer : _aspect.ToSpawnFireStormIt) {
            const SpawnFireStorm request = *_aspect.SpawnFireStorm.Take(transfer);
            ProjectileBase& view = NewView(request.SpellId, *_level.EnemyLineStart);
            view.Play();
            // Duration is the time of the whole sweep, all legs together, and is not scaled by
            // distance. The tick timer starts full, so the first damage falls one tick after the
            // start.
            _aspect.FireStorm.GetOrAdd(transfer) = {.View = view,
                                                    .Target = _level.EnemyLineEnd,
                                                    .Origin = _level.EnemyLineStart,
                                                    .Duration = request.FlyTime,
                                                    .TickTime = StormTickTime,
                                                    .TickTimeValue = StormTickTime};
        }
    }
};

// A projectile follows its target along an arc, and arrives in the run after its last move.
class ProjectileMoveSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity transfer : _aspect.ProjectilesIt) {
            Projectile& flight = _aspect.Projectiles.Get(transfer);
            // Tested first, so a finished flight still lands if its target or view has vanished
            // since the last move.
            if (flight.Transition >= 1) {
                Arrive(transfer);
            } else if (flight.Target && flight.View) {
                Move(flight);
            } else {
                // Its target is gone, or its sender, under whom the view hangs: it never lands.
                End(flight);
                _aspect.DelEntity(transfer);
            }
        }
    }

    void Move(Projectile& flight) {
        // A Duration of 0.5 with a frame of 0.1 adds 0.2. Without a duration the flight is
        // finished in one move, which also avoids dividing by zero.
        flight.Transition = flight.Duration > 0 ? flight.Transition + _time.Delta() / flight.Duration : 1;
        const Vec3 target = flight.Target->Position();
        // The middle control point is lifted by Deviation, and the curve passes at half that
        // height: a Deviation of 2 carries the view 1 above the midpoint. It is worked out anew in
        // each move, so the arc bends after a moving target.
        const Vec3 apex = (flight.Origin + target) / 2.f + Vec3(0, flight.Deviation, 0);
        const Vec3 position = Helper::CalculateBezierPoint(flight.Transition, flight.Origin, apex, target);

        Object& view = flight.View->GetObject();
        // Read before the view is moved, since the difference between the two positions gives the
        // heading.
        flight.LastPosition = view.Position();
        view.SetPosition(position);
        PointAlong(*flight.View, position - flight.LastPosition);
    }

    void Arrive(Entity transfer) {
        // Taken off the transfer, so the next run does not land it again; the local copy keeps the
        // view reachable for the steps below.
        const Projectile flight = *_aspect.Projectiles.Take(transfer);
        if (Bomb* bomb = _aspect.Bomb.Find(transfer)) {
            bomb->View = flight.View;
            _aspect.BombTrigger.Add(transfer);
        }
        // A bomb gets this mark as well as its own trigger.
        _aspect.InteractionTriggers.GetOrAdd(transfer);
        End(flight);
    }

    static void End(const Projectile& flight) {
        // Back to 0 degrees, so that the closing effect plays upright whatever the heading was.
        if (flight.View) PointAlong(*flight.View, {1, 0, 0});
        FadeOut(flight.View);
    }
};

// The storm sweeps the enemy line there, back, and there again. Its own transfer never arrives.
class FireStormMoveSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity transfer : _aspect.FireStormIt) {
            FireStorm& storm = _aspect.FireStorm.Get(transfer);
            // Checked before the division below; a storm without a duration is removed before it
            // moves at all.
            if (storm.Transition >= 1 || storm.Duration <= 0) {
                FadeOut(storm.View);
                _aspect.DelEntity(transfer);
                continue;
            }
            storm.Transition += _time.Delta() / storm.Duration;
            // Rises from 0 to 1 on the even legs and falls on the odd ones.
            const float along = 1 - std::abs(1 - std::fmod(storm.Transition * StormLegs, 2.f));
            storm.View->GetObject().SetPosition(
                engine::Lerp(storm.Origin->Position(), storm.Target->Position(), along));
        }
    }
};

// At every tick the storm deals its payloads to the enemies near it.
class FireStormCollideSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Run() override {
        for (const Entity transfer : _aspect.FireStormIt) {
            FireStorm& storm = _aspect.FireStorm.Get(transfer);
            storm.TickTime -= _time.Delta();
            if (storm.TickTime > 0) continue;
            storm.TickTime = storm.TickTimeValue;

            const Vec3 eye = storm.View->GetObject().Position();
            for (const Entity enemy : _aspect.AliveEnemiesIt) {
                if (glm::distance(eye, PositionOf(enemy)) < StormRadius) Hit(transfer, enemy);
            }
        }
    }

    // The storm's transfer serves as a template: its route and payloads are read and left in
    // place, with the enemy put in as the target. Without MakeDamage a hit of 0 is still dealt.
    void Hit(Entity storm, Entity enemy) {
        const InteractionTransfer& route = _aspect.InteractionTransfer.Get(storm);
        const MakeDamage* damage = _aspect.MakeDamage.Find(storm);
        _aspect.DealDamage({.SpellId = route.SpellId, .Target = enemy, .Source = route.Source},
                           damage ? damage->Damage : 0);

        const Disable* stun = _aspect.Disable.Find(storm);
        // An enemy already disabled is passed over, so repeated ticks do not request a new stun on
        // top of a running one.
        if (stun && !_aspect.Disable.Has(enemy)) _aspect.RequestStun(enemy, stun->Timer);
    }
};

}  // namespace

void SpawnAndMoveSpellsModule::AddTo(engine::SystemList& systems) const {
    // Spawners are listed before movers, and the storm's move before its collisions, which read
    // the position that the move sets.
    systems.Add<SpawnProjectileSystem>()
        .Add<SpawnSkyProjectileSystem>()
        .Add<SpawnFireStormSystem>()
        .Add<ProjectileMoveSystem>()
        .Add<FireStormMoveSystem>()
        .Add<FireStormCollideSystem>();
}

}  // namespace game
