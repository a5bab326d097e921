#pragma once

#include "game/views/characters/character_view_base.hpp"

namespace game {

class HealingSkeletalView;
class Messenger;
class MirrorSkeletalView;
class SkeletalPlayerAnimator;

// The mage. It also feeds the battle screen, by publishing every change of his health.
class PlayerSkeletalView : public CharacterViewBase {
public:
    // Must come before the first SetHealth.
    void InitMessenger(Messenger& messenger);
    void SetPower(float value);

    void SetDisplayOrder(int index) override;
    void SetHealth(float healthValue, float maxHealth, SpellId reactionSpellId) override;
    void SetTemporaryHealth(float temporaryHealthValue) override;
    void ShowSpellLabel(SpellId spellId) override;

    float PlayAttack(float animationDuration, SpellId spellType) override;
    void StopAttack() override;
    void PlayChannel(SpellId currentSpellId, float currentSpellFlyTime) override;
    void StopChannel(SpellId currentSpellId) override;
    void PlayRun() override;
    void StopRun() override;
    void PlayDeath() override;
    void PlayWin() override;

    void PlayHeal(bool disableAfterShow) override;
    void StopHeal() override;
    void PlayDisable() override;
    void StopDisable() override;
    void PlayMirror() override;
    void StopMirror() override;
    void SetInvisible(bool activate) override;

    // Only enemies show these.
    void Init(EnemyId) override {}
    void SetRageBar(float, float, float) override {}
    void SetResistImage(const std::vector<engine::Sprite>&) override {}
    void ShowNextSpell(SpellId, float) override {}
    void PlaySpawn(float) override {}

private:
    engine::Ref<SkeletalPlayerAnimator> _playerAnimator;
    // On the mage this shows temporary health, and the temporary-healing slot shows the mirror.
    engine::Ref<MirrorSkeletalView> _mirror;
    engine::Ref<HealingSkeletalView> _healing;

    engine::Ref<Messenger> _messenger;

    ENGINE_FIELDS(PlayerSkeletalView, CharacterViewBase, _playerAnimator, _mirror, _healing);
};

}  // namespace game
