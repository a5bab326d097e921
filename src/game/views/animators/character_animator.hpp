#pragma once

#include "engine/scene/component.hpp"
#include "game/data/enums.hpp"

namespace engine {
struct Animation;
}

namespace game {

// Plays the animations of a character's body. What a kind of body has no animation for does nothing.
class CharacterAnimator : public engine::Component {
public:
    // Stretches the attack to the duration and returns the seconds until it hits.
    virtual float PlayAttack(float animationDuration, SpellId spellType) = 0;
    virtual void StopAttack() = 0;
    virtual void PlayDeath() = 0;
    virtual void PlaySpawn(float /*duration*/) {}
    virtual void PlayChannel(float /*animationDuration*/, SpellId /*spellType*/) {}
    virtual void PlayHit(SpellId /*reactionSpellId*/) {}
    virtual void PlayRun() {}
    virtual void StopRun() {}
    virtual void PlayWin() {}

protected:
    struct AttackTiming {
        float Speed;
        float HitTime;
    };

    // An attack hits at its "MakeAttack" event, or half-way when it has none.
    static AttackTiming Stretch(const engine::Animation& attack, float duration);

private:
    ENGINE_FIELDS(CharacterAnimator, engine::Component);
};

}  // namespace game
