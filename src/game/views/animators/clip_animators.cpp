/*
 * Swaps a character's clips into a state machine's placeholders and drives that machine through
 * its parameters. The Set methods of the derived class choose the clips, OverrideClips gathers
 * them into one table, and the table is applied to the animator as a whole. PlayAttack chooses its
 * clip again each time, since it can depend on the spell.
 */
#include "game/views/animators/clip_animators.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

// Gives every placeholder an entry with no clip. These keys are the only ones that Set fills
// later, so a character may offer a "Run" or "Win" clip to a machine that has no such placeholder.
AnimationClipOverrides::AnimationClipOverrides(const engine::Animator& animator) {
    for (const auto& [placeholder, clip] : animator.Placeholders()) _clips.try_emplace(placeholder);
}

ClipAsset AnimationClipOverrides::Get(std::string_view placeholder) const {
    const auto found = _clips.find(placeholder);
    return found == _clips.end() ? ClipAsset() : found->second;
}

void AnimationClipOverrides::Set(std::string_view placeholder, ClipAsset clip) {
    if (const auto found = _clips.find(placeholder); found != _clips.end()) found->second = std::move(clip);
}

void AnimationClipOverrides::ApplyTo(engine::Animator& animator) const {
    for (const auto& [placeholder, clip] : _clips) animator.SetOverride(placeholder, clip);
}

// Takes the placeholders from the animator, so the reference must be set by now, as must whatever
// the derived class's Set methods read.
void ClipAnimator::OverrideClips() {
    _clipOverrides = AnimationClipOverrides(*_animator);
    _clipOverrides.Set("Attack", SetAttack(SpellId::Default));
    _clipOverrides.Set("Idle", SetIdle());
    _clipOverrides.Set("Hit", SetHit());
    _clipOverrides.Set("Die", SetDie());
    _clipOverrides.Set("Run", SetRun());
    _clipOverrides.Set("Win", SetWin());
    _clipOverrides.ApplyTo(*_animator);
}

float ClipAnimator::PlayAttack(float animationDuration, SpellId spellType) {
    _clipOverrides.Set("Attack", SetAttack(spellType));
    _clipOverrides.ApplyTo(*_animator);
    // Measured after the override is applied, so that the speed and the hit time belong to this
    // spell's clip.
    const AttackTiming timing = Stretch(_animator->GetClip("Attack"), animationDuration);
    _animator->SetFloat("AttackSpeed", timing.Speed);
    _animator->SetBool("ToAttack", true);
    return timing.HitTime;
}

void ClipAnimator::StopAttack() {
    _animator->SetBool("ToAttack", false);
}

void ClipAnimator::PlayDeath() {
    StopAttack();
    _animator->SetBool("ToDead", true);
}

void ClipAnimator::PlayHit(SpellId) {
    _animator->SetBool("ToHit", true);
}

void ClipAnimator::PlayRun() {
    _animator->SetBool("ToRun", true);
}

void ClipAnimator::StopRun() {
    _animator->SetBool("ToRun", false);
}

void ClipAnimator::PlayWin() {
    _animator->SetBool("ToWin", true);
}

const EnemyTypeClips& EnemyClips::Of(EnemyId id) const {
    const auto found = std::ranges::find(Clips, id, &EnemyTypeClips::Id);
    if (found == Clips.end()) throw std::out_of_range("There are no clips for " + engine::EnumName(id));
    return *found;
}

// The type is stored first because the Set methods that OverrideClips calls look the clips up by
// it.
void EnemyAnimator::SetType(EnemyId enemyType) {
    _enemyType = enemyType;
    OverrideClips();
}

}  // namespace game
