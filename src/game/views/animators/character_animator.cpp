#include "game/views/animators/character_animator.hpp"

#include <algorithm>

#include "engine/animation/timeline.hpp"

namespace game {

CharacterAnimator::AttackTiming CharacterAnimator::Stretch(const engine::Animation& attack, float duration) {
    // Keeps the speed of an instant attack finite.
    constexpr float ShortestTime = 0.001f;
    const float length = std::max(attack.Duration, ShortestTime);
    const float hit = attack.EventTime("MakeAttack").value_or(length / 2);
    return {.Speed = length / std::max(duration, ShortestTime), .HitTime = hit * duration / length};
}

}  // namespace game
