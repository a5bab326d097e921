/*
 * Works out how fast an attack must play to fill a given time, and when it then hits.
 */
#include "game/views/animators/character_animator.hpp"

#include <algorithm>

#include "engine/animation/timeline.hpp"
#include "game/data/game_const.hpp"

namespace game {

CharacterAnimator::AttackTiming CharacterAnimator::Stretch(const engine::Animation& attack, float duration) {
    // Keeps the speed of an instant attack finite.
    constexpr float ShortestTime = 0.001f;
    const float length = std::max(attack.Duration, ShortestTime);
    const float hit = attack.EventTime(GameConst::MakeAttack).value_or(length / 2);
    // A 1.2 s attack with its event at 0.6 s, fitted into 0.4 s, plays at speed 3 and hits after
    // 0.2 s.
    return {.Speed = length / std::max(duration, ShortestTime), .HitTime = hit * duration / length};
}

}  // namespace game
