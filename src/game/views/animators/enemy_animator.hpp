#pragma once

#include <vector>

#include "engine/animation/animator.hpp"
#include "game/views/animators/character_animator.hpp"

namespace game {

struct EnemyTypeClips {
    EnemyId Id{};
    engine::Asset<engine::Clip> Idle;
    engine::Asset<engine::Clip> Attack;
    engine::Asset<engine::Clip> Hit;
    engine::Asset<engine::Clip> Death;
};
BOOST_DESCRIBE_STRUCT(EnemyTypeClips, (), (Id, Idle, Attack, Hit, Death))

// The clips of every sprite enemy.
struct EnemyClips {
    std::vector<EnemyTypeClips> Clips;

    // The first entry for this enemy; there must be one.
    const EnemyTypeClips& Of(EnemyId id) const;
};
BOOST_DESCRIBE_STRUCT(EnemyClips, (), (Clips))

// Drives a sprite enemy's state machine, with that enemy's clips in the place of its placeholders.
class EnemyAnimator : public CharacterAnimator {
public:
    void SetType(EnemyId enemyType);

    float PlayAttack(float animationDuration, SpellId spellType) override;
    void StopAttack() override;
    void PlayDeath() override;
    void PlayHit(SpellId reactionSpellId) override;
    void PlayRun() override;
    void StopRun() override;
    void PlayWin() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Asset<EnemyClips> _enemyAttackClips;

    ENGINE_FIELDS(EnemyAnimator, CharacterAnimator, _animator, _enemyAttackClips);
};

}  // namespace game
