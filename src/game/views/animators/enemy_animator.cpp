/*
 * Gives a state machine the clips of one enemy and drives it through its parameters. SetType comes
 * first, as the attack is timed from the clip then in the "Attack" placeholder.
 */
#include "game/views/animators/enemy_animator.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

const EnemyTypeClips& EnemyClips::Of(EnemyId id) const {
    const auto found = std::ranges::find(Clips, id, &EnemyTypeClips::Id);
    if (found == Clips.end()) throw std::out_of_range("There are no clips for " + engine::EnumName(id));
    return *found;
}

// The lookup throws for an enemy without clips before any override is touched. "Run" and "Win" are
// not overridden.
void EnemyAnimator::SetType(EnemyId enemyType) {
    const EnemyTypeClips& clips = _enemyAttackClips->Of(enemyType);
    _animator->SetOverride("Attack", clips.Attack);
    _animator->SetOverride("Idle", clips.Idle);
    _animator->SetOverride("Hit", clips.Hit);
    _animator->SetOverride("Die", clips.Death);
}

// The spell makes no difference, since an enemy has one attack clip.
float EnemyAnimator::PlayAttack(float animationDuration, SpellId) {
    const AttackTiming timing = Stretch(_animator->GetClip("Attack"), animationDuration);
    _animator->SetFloat("AttackSpeed", timing.Speed);
    _animator->SetBool("ToAttack", true);
    return timing.HitTime;
}

void EnemyAnimator::StopAttack() {
    _animator->SetBool("ToAttack", false);
}

// Clears the attack flag first, so that the machine is not asked to attack and die at once.
void EnemyAnimator::PlayDeath() {
    StopAttack();
    _animator->SetBool("ToDead", true);
}

void EnemyAnimator::PlayHit(SpellId) {
    _animator->SetBool("ToHit", true);
}

void EnemyAnimator::PlayRun() {
    _animator->SetBool("ToRun", true);
}

void EnemyAnimator::StopRun() {
    _animator->SetBool("ToRun", false);
}

void EnemyAnimator::PlayWin() {
    _animator->SetBool("ToWin", true);
}

}  // namespace game
