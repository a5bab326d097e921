#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "game/views/animators/character_animator.hpp"

namespace game {

using ClipAsset = engine::Asset<engine::Clip>;

// The clip that stands in for each placeholder of a state machine; at first, none.
class AnimationClipOverrides {
public:
    AnimationClipOverrides() = default;
    explicit AnimationClipOverrides(const engine::Animator& animator);

    // A name that is no placeholder has no clip and takes none.
    ClipAsset Get(std::string_view placeholder) const;
    void Set(std::string_view placeholder, ClipAsset clip);
    void ApplyTo(engine::Animator& animator) const;

private:
    std::map<std::string, ClipAsset, std::less<>> _clips;
};

// Drives a sprite character's state machine, with the character's own clips in the place of its placeholders.
class ClipAnimator : public CharacterAnimator {
public:
    float PlayAttack(float animationDuration, SpellId spellType) final;
    void StopAttack() final;
    void PlayDeath() final;
    void PlayHit(SpellId reactionSpellId) final;
    void PlayRun() final;
    void StopRun() final;
    void PlayWin() final;

    // Each chooses the clip for a placeholder; with none, the placeholder plays.
    virtual ClipAsset SetAttack(SpellId /*spellType*/) const { return {}; }
    virtual ClipAsset SetHit() const { return {}; }
    virtual ClipAsset SetDie() const { return {}; }
    virtual ClipAsset SetIdle() const { return {}; }
    virtual ClipAsset SetRun() const { return {}; }
    virtual ClipAsset SetWin() const { return {}; }

protected:
    void OverrideClips();

private:
    engine::Ref<engine::Animator> _animator;

    AnimationClipOverrides _clipOverrides;

    ENGINE_FIELDS(ClipAnimator, CharacterAnimator, _animator);
};

struct EnemyTypeClips {
    EnemyId Id{};
    ClipAsset Idle;
    ClipAsset Attack;
    ClipAsset Hit;
    ClipAsset Death;
};
BOOST_DESCRIBE_STRUCT(EnemyTypeClips, (), (Id, Idle, Attack, Hit, Death))

// The clips of every sprite enemy.
struct EnemyClips {
    std::vector<EnemyTypeClips> Clips;

    // From the first entry for this enemy; there must be one.
    ClipAsset Attack(EnemyId id) const { return Of(id).Attack; }
    ClipAsset Idle(EnemyId id) const { return Of(id).Idle; }
    ClipAsset Hit(EnemyId id) const { return Of(id).Hit; }
    ClipAsset Death(EnemyId id) const { return Of(id).Death; }

private:
    const EnemyTypeClips& Of(EnemyId id) const;
};
BOOST_DESCRIBE_STRUCT(EnemyClips, (), (Clips))

// A sprite enemy's body. It has its clips once it knows which enemy it is.
class EnemyAnimator : public ClipAnimator {
public:
    void SetType(EnemyId enemyType);

    ClipAsset SetAttack(SpellId) const override { return _enemyAttackClips->Attack(_enemyType); }
    ClipAsset SetHit() const override { return _enemyAttackClips->Hit(_enemyType); }
    ClipAsset SetDie() const override { return _enemyAttackClips->Death(_enemyType); }
    ClipAsset SetIdle() const override { return _enemyAttackClips->Idle(_enemyType); }

private:
    engine::Asset<EnemyClips> _enemyAttackClips;

    EnemyId _enemyType{};

    ENGINE_FIELDS(EnemyAnimator, ClipAnimator, _enemyAttackClips);
};

struct PlayerClips {
    ClipAsset BaseAttack;
    ClipAsset UltAttack;
    ClipAsset Hit;
    ClipAsset Idle;
    ClipAsset Die;
    ClipAsset Win;
    ClipAsset Run;
};
BOOST_DESCRIBE_STRUCT(PlayerClips, (), (BaseAttack, UltAttack, Hit, Idle, Die, Win, Run))

// The body of a mage who is one sprite. The shipped mage is a skeleton.
class PlayerAnimator : public ClipAnimator {
public:
    ClipAsset SetAttack(SpellId) const override { return _playerAttackClips->BaseAttack; }
    ClipAsset SetHit() const override { return _playerAttackClips->Hit; }
    ClipAsset SetDie() const override { return _playerAttackClips->Die; }
    ClipAsset SetIdle() const override { return _playerAttackClips->Idle; }
    ClipAsset SetRun() const override { return _playerAttackClips->Run; }
    ClipAsset SetWin() const override { return _playerAttackClips->Win; }

private:
    void OnCreate() override { OverrideClips(); }

    engine::Asset<PlayerClips> _playerAttackClips;

    ENGINE_FIELDS(PlayerAnimator, ClipAnimator, _playerAttackClips);
};

}  // namespace game
