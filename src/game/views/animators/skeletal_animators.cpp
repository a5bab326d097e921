/*
 * Plays named animations on a skeleton, all on track 0, so that each new one takes over from the
 * last. One-shot actions either queue the idle loop behind them or last until the next call, and
 * attacks are sped up or slowed down to fit the time they are given. The mage dies by fading out,
 * and an enemy by playing its death and then being switched off.
 */
#include "game/views/animators/skeletal_animators.hpp"

#include <algorithm>

#include "engine/animation/skeleton.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"

namespace game {

namespace {

constexpr float MixTime = 0.2f;
constexpr float RunSpeed = 0.55f;
constexpr float FadeTime = 1;
constexpr engine::Color StunColor{0.5f, 0.5f, 0.5f, 1};

// Sets the blend on the entry just made, and returns it so that the caller can go on to set its
// speed.
engine::TrackEntry& Mixed(engine::TrackEntry& entry) {
    entry.MixDuration = MixTime;
    return entry;
}

// Returns one of its arguments by reference, so these must be strings that outlive the call, such
// as the animators' fields.
const std::string& ByChannel(SpellId spell, const std::string& fireStorm, const std::string& meteorite,
                             const std::string& other) {
    if (spell == SpellId::ChannelFireStorm) return fireStorm;
    return spell == SpellId::ChannelMeteorite ? meteorite : other;
}

}  // namespace

void SkeletalAnimator::CheckFields(const engine::JsonReader& fields) const {
    CheckNames(fields, {"idle"});
}

void SkeletalAnimator::CheckNames(const engine::JsonReader& fields,
                                  std::initializer_list<std::string_view> keys) const {
    engine::Skeleton::CheckNames(fields, _skeletalAnimator.Get(), keys);
}

void SkeletalAnimator::SetSortingOrder(int index) {
    Body().SetSortingOrder(index);
}

void SkeletalAnimator::StopAttack() {
    // A mage with nobody to attack is told this in every frame; starting over each time would hold him still.
    const engine::TrackEntry* playing = Body().Current();
    // Only a looping idle counts as already there. A one-shot attack or the end of a channel is
    // cut short and blends into idle.
    if (playing && playing->Loop && playing->Action->Name == _idle) return;
    Loop(_idle);
}

engine::TrackEntry& SkeletalAnimator::PlayOnce(const std::string& animation) {
    return Mixed(Body().SetAnimation(0, animation, false));
}

engine::TrackEntry& SkeletalAnimator::Loop(const std::string& animation) {
    return Mixed(Body().SetAnimation(0, animation, true));
}

void SkeletalAnimator::PlayThenIdle(const std::string& animation) {
    PlayOnce(animation);
    // Queued behind the first animation rather than set, so that it plays through before the loop
    // begins.
    Mixed(Body().AddAnimation(0, _idle, true));
}

float SkeletalAnimator::PlayTimed(const std::string& animation, float duration) {
    const AttackTiming timing = Stretch(Body().GetAnimation(animation), duration);
    // The speed goes on this entry alone, so the animations after it, and the skeleton's own time
    // scale that a stun changes, are unaffected.
    PlayOnce(animation).TimeScale = timing.Speed;
    return timing.HitTime;
}

// The base check is called by name because this override replaces it, and "idle" would otherwise
// go unchecked.
void SkeletalPlayerAnimator::CheckFields(const engine::JsonReader& fields) const {
    SkeletalAnimator::CheckFields(fields);
    CheckNames(fields, {"attack", "run", "fs2", "fs3", "meteor2", "meteor3"});
}

float SkeletalPlayerAnimator::PlayAttack(float animationDuration, SpellId) {
    return PlayTimed(_attack, animationDuration);
}

// A spell that is neither of the two channels loops the ordinary attack.
void SkeletalPlayerAnimator::PlayChannel(float, SpellId spellType) {
    Loop(ByChannel(spellType, _fs2, _meteor2, _attack));
}

// For any other spell the ending is idle itself, played once and then looped.
void SkeletalPlayerAnimator::StopChannel(SpellId spellType) {
    PlayThenIdle(ByChannel(spellType, _fs3, _meteor3, Idle()));
}

void SkeletalPlayerAnimator::PlayRun() {
    Loop(_run).TimeScale = RunSpeed;
}

void SkeletalPlayerAnimator::StopRun() {
    Loop(Idle());
}

void SkeletalPlayerAnimator::PlayDeath() {
    StartRoutine(FadeOut());
}

engine::Routine SkeletalPlayerAnimator::FadeOut() {
    for (float remaining = FadeTime; remaining > 0;) {
        remaining -= Use<engine::Clock>().Delta();
        // The last step usually overshoots: with 0.01 s remaining and a frame of 0.016 s the sum
        // falls below zero, and the clamp makes the alpha exactly 0.
        Body().SetColor(engine::White.WithAlpha(std::max(remaining / FadeTime, 0.f)));
        co_await engine::NextFrame();
    }
}

void EnemySkeletalAnimator::CheckFields(const engine::JsonReader& fields) const {
    SkeletalAnimator::CheckFields(fields);
    CheckNames(fields,
               {"attack", "castFast", "castSlow", "channelFirestorm", "channelMeteorit", "endChannel", "spawn", "die"});
}

void EnemySkeletalAnimator::PlaySpawn(float) {
    PlayThenIdle(_spawn);
}

// Default uses the plain attack, the fire storm and the meteorite share the slow cast, and every
// other spell uses the fast one.
float EnemySkeletalAnimator::PlayAttack(float animationDuration, SpellId spellType) {
    const std::string& cast = ByChannel(spellType, _castSlow, _castSlow, _castFast);
    return PlayTimed(spellType == SpellId::Default ? _attack : cast, animationDuration);
}

void EnemySkeletalAnimator::PlayChannel(float, SpellId spellType) {
    Loop(ByChannel(spellType, _channelFirestorm, _channelMeteorit, _castFast));
}

// Both channels share one ending, so no spell is needed.
void EnemySkeletalAnimator::StopChannel() {
    PlayThenIdle(_endChannel);
}

void EnemySkeletalAnimator::PlayDisable() {
    Body().SetColor(StunColor);
    // A second stun during the first finds a speed already saved and keeps it. Saving again would
    // store the 0 set below, and the enemy would stay frozen afterwards.
    if (!_cashedTimeScale) _cashedTimeScale = Body().TimeScale();
    Body().SetTimeScale(0);
}

// Without a stun there is no saved speed, so only the colour is reset and the time scale stays as
// it is.
void EnemySkeletalAnimator::StopDisable() {
    Body().SetColor(engine::White);
    if (_cashedTimeScale) Body().SetTimeScale(*_cashedTimeScale);
    _cashedTimeScale.reset();
}

void EnemySkeletalAnimator::PlayDeath() {
    // Nobody ends the stun of an enemy that dies in it, and a frozen body would not fall.
    StopDisable();
    // Started after the time scale is restored, since Die waits for the animation's length in
    // seconds whether or not the body moves.
    StartRoutine(Die());
}

engine::Routine EnemySkeletalAnimator::Die() {
    // An enemy with no death animation named skips the wait and disappears at once.
    if (!_die.empty()) co_await engine::Delay(PlayOnce(_die).Action->Duration);
    Body().GetObject().SetActive(false);
}

}  // namespace game
