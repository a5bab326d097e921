#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "game/views/animators/character_animator.hpp"

namespace engine {
class JsonReader;
class Skeleton;
struct TrackEntry;
}  // namespace engine

namespace game {

// Plays a skeleton's animations by name, each blending into the next.
class SkeletalAnimator : public CharacterAnimator {
public:
    // The skeleton, which draws itself.
    engine::Skeleton& GetSMeshRenderer() const { return Body(); }
    void SetSortingOrder(int index);
    void StopAttack() final;

protected:
    engine::Skeleton& Body() const { return *_skeletalAnimator; }
    engine::TrackEntry& PlayOnce(const std::string& animation);
    engine::TrackEntry& Loop(const std::string& animation);
    void PlayThenIdle(const std::string& animation);
    // Makes the animation last the duration and returns the seconds until it hits.
    float PlayTimed(const std::string& animation, float duration);
    const std::string& Idle() const { return _idle; }
    // The animations that it names must be its skeleton's.
    void CheckFields(const engine::JsonReader& fields) const override;
    void CheckNames(const engine::JsonReader& fields, std::initializer_list<std::string_view> keys) const;

private:
    engine::Ref<engine::Skeleton> _skeletalAnimator;
    std::string _idle;

    ENGINE_FIELDS(SkeletalAnimator, CharacterAnimator, _skeletalAnimator, _idle);
};

// The mage's body.
class SkeletalPlayerAnimator : public SkeletalAnimator {
public:
    float PlayAttack(float animationDuration, SpellId spellType) override;
    void PlayChannel(float animationDuration, SpellId spellType) override;
    void StopChannel(SpellId spellType);
    void PlayRun() override;
    void StopRun() override;
    // He fades away.
    void PlayDeath() override;

private:
    void CheckFields(const engine::JsonReader& fields) const override;
    engine::Routine FadeOut();

    std::string _attack;
    std::string _run;
    // The loop and the end of the fire storm, and of the meteorite.
    std::string _fs2;
    std::string _fs3;
    std::string _meteor2;
    std::string _meteor3;

    ENGINE_FIELDS(SkeletalPlayerAnimator, SkeletalAnimator, _attack, _run, _fs2, _fs3, _meteor2, _meteor3);
};

// A skeletal enemy's body.
class EnemySkeletalAnimator : public SkeletalAnimator {
public:
    // Each enemy has a skeleton of its own, so there is nothing to choose.
    void SetType(EnemyId) {}
    // The entrance takes as long as its animation does.
    void PlaySpawn(float duration) override;
    float PlayAttack(float animationDuration, SpellId spellType) override;
    void PlayChannel(float animationDuration, SpellId spellType) override;
    void StopChannel();
    // Stunned, it turns grey and freezes in its pose.
    void PlayDisable();
    void StopDisable();
    void PlayDeath() override;

private:
    void CheckFields(const engine::JsonReader& fields) const override;
    engine::Routine Die();

    std::string _attack;
    std::string _castFast;
    std::string _castSlow;
    std::string _channelFirestorm;
    std::string _channelMeteorit;
    std::string _endChannel;
    std::string _spawn;
    std::string _die;

    // The speed to go back to, while it is stunned.
    std::optional<float> _cashedTimeScale;

    ENGINE_FIELDS(EnemySkeletalAnimator, SkeletalAnimator, _attack, _castFast, _castSlow, _channelFirestorm,
                  _channelMeteorit, _endChannel, _spawn, _die);
};

}  // namespace game
