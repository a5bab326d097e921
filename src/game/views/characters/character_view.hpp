#pragma once

#include <vector>

#include "engine/core/describe.hpp"
#include "engine/render/sprite.hpp"
#include "game/data/enums.hpp"

namespace engine {
class Object;
}

namespace game {

// How a character enters a room. BossSpecial also marks the one whose health the boss bar shows.
enum class SpawnType { None = 0, Jump = 10, JumpAndRotate = 20, FromZero = 30, BossSpecial = 100 };
BOOST_DESCRIBE_ENUM(SpawnType, None, Jump, JumpAndRotate, FromZero, BossSpecial)

// All that the battle may show about a character. A view keeps no game state; the one thing that the
// battle reads back is the moment at which an attack hits.
class ICharacterView {
public:
    // Where its projectiles start.
    virtual engine::Object& SpellSpawnPoint() const = 0;
    // Where projectiles aim and numbers appear.
    virtual engine::Object& TakeDamagePoint() const = 0;
    // Its feet.
    virtual engine::Object& GroundPoint() const = 0;
    // The view's own scene object.
    virtual engine::Object& Transform() const = 0;
    virtual game::SpawnType SpawnType() const = 0;

    virtual void Init(EnemyId enemyType) = 0;
    // A higher index stands in front.
    virtual void SetDisplayOrder(int index) = 0;

    virtual void SetHealth(float healthValue, float maxHealth, SpellId reactionSpellId) = 0;
    virtual void SetHealthView(bool show) = 0;
    // Less than 1 is none.
    virtual void SetTemporaryHealth(float temporaryHealthValue) = 0;
    virtual void SetRageBar(float currentRage, float maxRage, float rageAddPerAttack) = 0;
    virtual void SetResistImage(const std::vector<engine::Sprite>& sprites) = 0;
    virtual void ShowSpellLabel(SpellId spellId) = 0;
    virtual void ShowNextSpell(SpellId spellType, float newReloadTimer) = 0;
    virtual void ShowCheatBars() = 0;
    virtual void HideCheatBars() = 0;

    virtual void PlaySpawn(float duration) = 0;
    // Stretches the attack to the duration and returns the seconds until it hits.
    virtual float PlayAttack(float animationDuration, SpellId spellType) = 0;
    virtual void StopAttack() = 0;
    virtual void PlayChannel(SpellId currentSpellId, float currentSpellFlyTime) = 0;
    virtual void StopChannel(SpellId currentSpellId) = 0;
    virtual void PlayRun() = 0;
    virtual void StopRun() = 0;
    virtual void PlayDeath() = 0;
    virtual void PlayWin() = 0;

    virtual void PlayShield() = 0;
    virtual void StopShield() = 0;
    virtual void PlayHeal(bool disableAfterShow) = 0;
    virtual void StopHeal() = 0;
    // The stun.
    virtual void PlayDisable() = 0;
    virtual void StopDisable() = 0;
    virtual void PlayMirror() = 0;
    virtual void StopMirror() = 0;
    virtual void PlayPoison() = 0;
    virtual void StopPoison() = 0;
    virtual void PlayDamageReturn() = 0;
    virtual void StopDamageReturn() = 0;
    virtual void PlayArmorBuff() = 0;
    virtual void StopArmorBuff() = 0;
    virtual void PlayFireDot() = 0;
    virtual void PlaySlowDown() = 0;
    virtual void PlayDurationCurse() = 0;
    virtual void Dispel() = 0;
    virtual void SetInvisible(bool activate) = 0;

protected:
    ~ICharacterView() = default;
};

}  // namespace game
