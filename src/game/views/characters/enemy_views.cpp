/*
 * Shows an enemy's health, rage, resistances and next spell, and passes attacks, death and stun on
 * to a sprite or a skeleton. EnemyBase does what needs no body, and the two derived views add
 * their animator to it, calling the base version first where both have work to do. The cheat
 * panel's choice lives in the context and not in a view, so SetHealth and SetRageBar look it up on
 * each update. One routine at a time counts down to the next spell.
 */
#include "game/views/characters/enemy_views.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/toolkit/helper.hpp"
#include "game/views/animators/clip_animators.hpp"
#include "game/views/animators/skeletal_animators.hpp"
#include "game/views/effects/buff_views.hpp"
#include "game/widgets/progress_bar.hpp"

namespace game {

namespace {

constexpr float LabelFadeTime = 0.1f;

// Shared through the context, so one enemy's HideCheatBars also counts for the others.
struct CheatBars {
    bool Hidden = false;
};

}  // namespace

bool EnemyBase::IsCheatHideBar() const {
    return GetContext().Shared<CheatBars>().Hidden;
}

void EnemyBase::SetHealth(float healthValue, float maxHealth, SpellId) {
    // An enemy that appears while the bars are hidden loses them here, at its first health update.
    // The values are still set below, so the bar is right when it comes back.
    if (IsCheatHideBar()) {
        _rageBar->GetObject().SetActive(false);
        // The base version is named because the override would write the shared flag as well.
        CharacterViewBase::HideCheatBars();
    }
    ShowHealth(healthValue, maxHealth);
}

void EnemyBase::SetTemporaryHealth(float temporaryHealthValue) {
    if (temporaryHealthValue < 1) {
        HideTemporaryHealth();
        TempHealing().PlayDestroy();
    } else {
        ShowTemporaryHealth(temporaryHealthValue, engine::FloorToInt(temporaryHealthValue));
        TempHealing().Show();
    }
}

void EnemyBase::SetRageBar(float currentRage, float maxRage, float rageAddPerAttack) {
    // Without a gain per attack the rage bar is left as it is, neither shown nor hidden.
    if (rageAddPerAttack <= 0) return;
    _rageBar->GetObject().SetActive(!IsCheatHideBar());
    if (IsCheatHideBar()) return;

    // Kept between 0 and the maximum: 130 of 100 shows as 100, and -5 as 0.
    const float rage = std::max(0.f, std::min(currentRage, maxRage));
    _rageBar->SetMaxValue(maxRage, true);
    _rageBar->SetValue(rage);
    _rageText->SetText(fmt::format("{}/{}", engine::FloorToInt(rage), Helper::FloatText(maxRage)));
}

void EnemyBase::SetResistImage(const std::vector<engine::Sprite>& sprites) {
    // The two lists run in parallel, with the same index for the icon and the object of one badge.
    // The shorter one sets the limit, so neither is read past its end.
    const size_t slots = std::min(_enemyRuneResistIcon.size(), _enemyRuneResistTransform.size());
    // Checked before anything changes, so a call that throws leaves the badges as they were.
    if (sprites.size() > slots) {
        throw std::out_of_range(fmt::format("{} can show only {} resistances", GetObject().Name(), slots));
    }
    for (size_t i = 0; i < slots; ++i) {
        if (i < sprites.size()) _enemyRuneResistIcon[i]->SetSprite(sprites[i]);
        // Slots without a sprite go off: of four slots, two sprites leave the last two dark, and
        // an empty list clears them all.
        _enemyRuneResistTransform[i]->SetActive(i < sprites.size());
    }
}

void EnemyBase::ShowNextSpell(SpellId spellType, float newReloadTimer) {
    _spellLabelTxt->SetText("Next " + engine::EnumName(spellType));
    auto& tweens = Use<engine::Tweens>();
    // A fade still running from the last call could otherwise make the label visible again after
    // its alpha is set to 0 below.
    tweens.Kill(*_spellLabel);
    if (spellType == SpellId::Default && !_showDefaultSpell) {
        _spellLabel->SetAlpha(0);
        return;
    }
    tweens.Fade(*_spellLabel, 1, LabelFadeTime);
    // Two countdowns at once would both write to the same timer text.
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(CountDown(newReloadTimer));
}

// Subtracts the frame time before it writes, and stops at 0, so the last text is 00.00. A start of
// 0 or less writes nothing.
engine::Routine EnemyBase::CountDown(float remaining) {
    while (remaining > 0) {
        remaining = std::max(remaining - Use<engine::Clock>().Delta(), 0.f);
        // Five characters with leading zeros: 3.5 shows as 03.50.
        _timer->SetText(fmt::format("{:05.2f}", remaining));
        co_await engine::NextFrame();
    }
}

void EnemyBase::ShowCheatBars() {
    CharacterViewBase::ShowCheatBars();
    // The rage bar is not shown here; it returns with the next SetRageBar that has a gain per
    // attack.
    GetContext().Shared<CheatBars>().Hidden = false;
}

void EnemyBase::HideCheatBars() {
    GetContext().Shared<CheatBars>().Hidden = true;
    CharacterViewBase::HideCheatBars();
}

void EnemyBase::PlayDeath() {
    DeactivateHealthBars();
    _rageBar->GetObject().SetActive(false);
}

void EnemyBase::PlayHeal(bool disableAfterShow) {
    _healing->PlayHealing(disableAfterShow);
}

void EnemyBase::PlayMirror() {
    _mirror->Show();
}

void EnemyBase::StopMirror() {
    _mirror->PlayDestroy();
}

void EnemyView::Init(EnemyId enemyType) {
    _enemyAnimator->SetType(enemyType);
}

void EnemyView::SetDisplayOrder(int index) {
    _spriteRenderer->SetSortingOrder(index);
}

void EnemyView::SetHealth(float healthValue, float maxHealth, SpellId reactionSpellId) {
    EnemyBase::SetHealth(healthValue, maxHealth, reactionSpellId);
    // A hit after death would start another animation over the dying one, so only the bar is
    // updated then.
    if (!_isDead) _enemyAnimator->PlayHit(reactionSpellId);
}

float EnemyView::PlayAttack(float animationDuration, SpellId spellType) {
    return _enemyAnimator->PlayAttack(animationDuration, spellType);
}

void EnemyView::StopAttack() {
    _enemyAnimator->StopAttack();
}

void EnemyView::PlayDeath() {
    // Set before the animation starts and never reset, so a dead view does not flinch again.
    _isDead = true;
    EnemyBase::PlayDeath();
    _enemyAnimator->PlayDeath();
}

void EnemyView::PlayDisable() {
    Stun().Play(*_spriteRenderer);
}

void EnemyView::StopDisable() {
    Stun().Stop(*_spriteRenderer);
}

void EnemyView::SetInvisible(bool activate) {
    Invisibility().SetInvisible(activate, *_spriteRenderer);
}

void EnemySkeletalView::SetDisplayOrder(int index) {
    _enemySkeletalAnimator->SetSortingOrder(index);
}

void EnemySkeletalView::PlaySpawn(float duration) {
    _enemySkeletalAnimator->PlaySpawn(duration);
}

float EnemySkeletalView::PlayAttack(float animationDuration, SpellId spellType) {
    return _enemySkeletalAnimator->PlayAttack(animationDuration, spellType);
}

void EnemySkeletalView::StopAttack() {
    _enemySkeletalAnimator->StopAttack();
}

void EnemySkeletalView::PlayDeath() {
    EnemyBase::PlayDeath();
    _enemySkeletalAnimator->PlayDeath();
}

void EnemySkeletalView::PlayDisable() {
    // The skeletal animator shows the stun itself, so the shared stun view is not used here.
    _enemySkeletalAnimator->PlayDisable();
}

void EnemySkeletalView::StopDisable() {
    _enemySkeletalAnimator->StopDisable();
}

void EnemySkeletalView::SetInvisible(bool activate) {
    Invisibility().SetInvisible(activate, _enemySkeletalAnimator->GetSMeshRenderer());
}

}  // namespace game
