/*
 * Ends a projectile's life, with an animator trigger or a skeleton animation as its impact. Timed
 * endings run as spawned tasks, so the call that starts one returns at once and the object stays
 * in the scene until the wait is over. Both kinds of projectile share DestroyAfter for that last
 * wait.
 */
#include "game/views/projectiles/projectile_views.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton.hpp"
#include "engine/scene/object.hpp"

namespace game {

namespace {

constexpr float BlastDelay = 0.1f;
constexpr float BlastScale = 1.85f;
constexpr float BlastTime = 0.3f;
constexpr float SkeletalImpactTime = 1.5f;
constexpr const char* HitTrigger = "Hit";
constexpr const char* BombTrigger = "Bomb";

}  // namespace

engine::Task<> ProjectileBase::DestroyAfter(float seconds) {
    co_await engine::Delay(seconds);
    GetObject().Destroy();
}

void ProjectileView::CheckFields(const engine::JsonReader& fields) const {
    // Without an animator it only waits and goes.
    if (!_animator) return;
    for (const char* trigger : {HitTrigger, BombTrigger}) {
        if (_animator->HasParameter(trigger, engine::AnimatorController::Kind::Trigger)) continue;
        fields.Field("animator")
            .Fail(engine::Say("the Animator's controller has no trigger \"{}\"", engine::Quote{trigger}));
    }
}

void ProjectileView::PlayDestroy(float duration, bool) {
    if (_animator) _animator->SetTrigger(HitTrigger);
    Spawn(DestroyAfter(duration));
}

void ProjectileView::PlayBomb() {
    if (_animator) _animator->SetTrigger(BombTrigger);
    Spawn(Blast());
}

// Leaves 0.1 s at the old size, then jumps to 1.85 times whatever the scale is, so a scale of 2
// becomes 3.7. The object goes 0.3 s later, 0.4 s after the fuse.
engine::Task<> ProjectileView::Blast() {
    co_await engine::Delay(BlastDelay);
    GetObject().SetLocalScale(GetObject().LocalScale() * BlastScale);
    co_await DestroyAfter(BlastTime);
}

void ProjectileSkeletalView::CheckFields(const engine::JsonReader& fields) const {
    engine::Skeleton::CheckNames(fields, _skeletonAnimation.Get(), {"show", "idle", "hide"});
}

void ProjectileSkeletalView::Play() {
    const bool hasIdle = !_idle.empty();
    if (_show.empty()) {
        if (hasIdle) _skeletonAnimation->SetAnimation(0, _idle, true);
    } else {
        _skeletonAnimation->SetAnimation(0, _show, false);
        // Queued on the same track, so the loop takes over when the show animation ends instead of
        // cutting it off.
        if (hasIdle) _skeletonAnimation->AddAnimation(0, _idle, true);
    }
}

void ProjectileSkeletalView::PlayDestroy(float, bool) {
    if (_hide.empty()) {
        // With no animation to wait for, the object goes at once.
        GetObject().Destroy();
    } else {
        _skeletonAnimation->SetAnimation(0, _hide, false);
        Spawn(DestroyAfter(SkeletalImpactTime));
    }
}

}  // namespace game
