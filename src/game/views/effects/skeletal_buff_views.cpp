/*
 * Plays show, idle and hide animations on a skeleton's track 0, and switches the object off after
 * a fixed time. The mirror keeps a handle to its pending switch-off so that it can be cancelled,
 * while healing spawns its own and lets it run.
 */
#include "game/views/effects/skeletal_buff_views.hpp"

#include "engine/animation/skeleton.hpp"
#include "engine/scene/object.hpp"

namespace game {

namespace {

constexpr float IdleDelay = 1;
constexpr float HealTime = 0.4f;
constexpr float HealEndTime = 0.2f;
constexpr float BarrierEndTime = 0.5f;

}  // namespace

void BaseBuffSkeletalAnimator::CheckFields(const engine::JsonReader& fields) const {
    engine::Skeleton::CheckNames(fields, _skeletalAnimator.Get(), {"show", "idle", "hide"});
}

void BaseBuffSkeletalAnimator::Show() {
    _skeletalAnimator->SetAnimation(0, _show, false);
}

void BaseBuffSkeletalAnimator::Idle() {
    // Queued behind the show animation instead of replacing it, and looped until Hide.
    _skeletalAnimator->AddAnimation(0, _idle, true, IdleDelay);
}

void BaseBuffSkeletalAnimator::Hide() {
    _skeletalAnimator->SetAnimation(0, _hide, false);
}

engine::Task<> BaseBuffSkeletalAnimator::DeactivateAfter(float seconds) {
    co_await engine::Delay(seconds);
    GetObject().SetActive(false);
}

void HealingSkeletalView::PlayHealing(bool disableAfterShow) {
    GetObject().SetActive(true);
    Show();
    if (disableAfterShow) Spawn(DeactivateAfter(HealTime));
}

void HealingSkeletalView::StopHealing() {
    Spawn(DeactivateAfter(HealEndTime));
}

void MirrorSkeletalView::Show() {
    // Shown again within 0.5 s of an ending, the barrier would otherwise be switched off by the
    // old routine.
    _disableRoutine.Stop();
    GetObject().SetActive(true);
    BaseBuffSkeletalAnimator::Show();
    Idle();
}

void MirrorSkeletalView::PlayDestroy() {
    Hide();
    // A repeated ending restarts the 0.5 s, so one switch-off at most is pending.
    _disableRoutine.Stop();
    _disableRoutine = StartRoutine(DeactivateAfter(BarrierEndTime));
}

}  // namespace game
