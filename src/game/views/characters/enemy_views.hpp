#pragma once

#include "game/views/characters/character_view_base.hpp"

namespace engine {
class CanvasGroup;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyAnimator;
class EnemySkeletalAnimator;
class HealingView;
class MirrorView;

// An enemy's view, but for its body: the rage bar, the resistance badges and the label of its next spell.
class EnemyBase : public CharacterViewBase {
public:
    // Set while the cheat panel hides the bars: for every enemy, also those of later battles.
    bool IsCheatHideBar() const;

    void SetHealth(float healthValue, float maxHealth, SpellId reactionSpellId) override;
    void SetTemporaryHealth(float temporaryHealthValue) final;
    void SetRageBar(float currentRage, float maxRage, float rageAddPerAttack) final;
    // Takes at most as many sprites as the template has slots.
    void SetResistImage(const std::vector<engine::Sprite>& sprites) final;
    void ShowNextSpell(SpellId spellType, float newReloadTimer) final;
    void ShowCheatBars() final;
    void HideCheatBars() final;

    void PlayDeath() override;
    void PlayHeal(bool disableAfterShow) final;
    void PlayMirror() final;
    void StopMirror() final;

    // These take a body. Without one, an attack hits at once.
    void Init(EnemyId) override {}
    void SetDisplayOrder(int) override {}
    void PlaySpawn(float) override {}
    float PlayAttack(float, SpellId) override { return 0; }
    void StopAttack() override {}
    void PlayDisable() override {}
    void StopDisable() override {}
    void SetInvisible(bool) override {}

    // Only the mage shows these.
    void ShowSpellLabel(SpellId) final {}
    void PlayChannel(SpellId, float) final {}
    void StopChannel(SpellId) final {}
    void PlayRun() final {}
    void StopRun() final {}
    void PlayWin() final {}
    void StopHeal() final {}

private:
    engine::Routine CountDown(float remaining);

    engine::Ref<MirrorView> _mirror;
    engine::Ref<HealingView> _healing;
    std::vector<engine::Ref<engine::Image>> _enemyRuneResistIcon;
    std::vector<engine::Ref<engine::Object>> _enemyRuneResistTransform;
    engine::Ref<engine::Text> _rageText;
    engine::Ref<ProgressBar> _rageBar;
    engine::Ref<engine::CanvasGroup> _spellLabel;
    engine::Ref<engine::Text> _spellLabelTxt;
    engine::Ref<engine::Text> _timer;
    // Whether the label also announces a plain attack.
    bool _showDefaultSpell = false;

    engine::TaskHandle _timerRoutine;

    ENGINE_FIELDS(EnemyBase, CharacterViewBase, _mirror, _healing, _enemyRuneResistIcon, _enemyRuneResistTransform,
                  _rageText, _rageBar, _spellLabel, _spellLabelTxt, _timer, _showDefaultSpell);
};

// An enemy whose body is one sprite, moved by clips.
class EnemyView : public EnemyBase {
public:
    void Init(EnemyId enemyType) override;
    void SetDisplayOrder(int index) override;
    // It flinches, unless it is dead.
    void SetHealth(float healthValue, float maxHealth, SpellId reactionSpellId) override;
    float PlayAttack(float animationDuration, SpellId spellType) override;
    void StopAttack() override;
    void PlayDeath() override;
    void PlayDisable() override;
    void StopDisable() override;
    void SetInvisible(bool activate) override;

private:
    engine::Ref<EnemyAnimator> _enemyAnimator;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    bool _isDead = false;

    ENGINE_FIELDS(EnemyView, EnemyBase, _enemyAnimator, _spriteRenderer);
};

// An enemy whose body is a skeleton.
class EnemySkeletalView : public EnemyBase {
public:
    void SetDisplayOrder(int index) override;
    void PlaySpawn(float duration) override;
    float PlayAttack(float animationDuration, SpellId spellType) override;
    void StopAttack() override;
    void PlayDeath() override;
    void PlayDisable() override;
    void StopDisable() override;
    void SetInvisible(bool activate) override;

private:
    engine::Ref<EnemySkeletalAnimator> _enemySkeletalAnimator;

    ENGINE_FIELDS(EnemySkeletalView, EnemyBase, _enemySkeletalAnimator);
};

}  // namespace game
