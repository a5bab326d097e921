/*
 * Shows the mage through his skeletal animator and reports his health and power to the battle
 * screen by messages. SetPower and SetHealth both publish, so InitMessenger must come before
 * either. Temporary health and the mirror use each other's effect views here, compared with the
 * enemies.
 */
#include "game/views/characters/player_skeletal_view.hpp"

#include "engine/core/log.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/views/animators/skeletal_animators.hpp"
#include "game/views/effects/buff_views.hpp"
#include "game/views/effects/skeletal_buff_views.hpp"

namespace game {

void PlayerSkeletalView::InitMessenger(Messenger& messenger) {
    _messenger = messenger;
}

void PlayerSkeletalView::SetPower(float value) {
    _messenger->Pub(PowerDisplayMessage{value});
}

void PlayerSkeletalView::SetDisplayOrder(int index) {
    _playerAnimator->SetSortingOrder(index);
}

void PlayerSkeletalView::SetHealth(float healthValue, float maxHealth, SpellId reactionSpellId) {
    // Periodic healing is the one change without a flinch. The flinch gets the default spell
    // whatever the cause, so it does not vary with the attack.
    if (reactionSpellId != SpellId::PeriodicHealingSpell) _playerAnimator->PlayHit(SpellId::Default);
    // The message can say 0, but the bar cannot: at 0.4 of 50 both show 1, while at 0 the message
    // carries 0 and the bar still shows 1.
    _messenger->Pub(HealthDisplayMessage{healthValue > 0 ? ShownHealth(healthValue, maxHealth) : 0, maxHealth});
    ShowHealth(healthValue, maxHealth);
}

void PlayerSkeletalView::SetTemporaryHealth(float temporaryHealthValue) {
    if (temporaryHealthValue < 1) {
        HideTemporaryHealth();
        _mirror->PlayDestroy();
    } else {
        // Asked before ShowTemporaryHealth shows the bar, so the barrier appears once and does not
        // start anew with each change of the amount.
        if (!IsTemporaryHealthShown()) _mirror->Show();
        // Rounded up, where enemies round down: 4.2 reads 5 here and 4 on an enemy.
        ShowTemporaryHealth(temporaryHealthValue, engine::CeilToInt(temporaryHealthValue));
    }
}

void PlayerSkeletalView::ShowSpellLabel(SpellId spellId) {
    Use<engine::Log>().Info("Show spell " + engine::EnumName(spellId));
}

float PlayerSkeletalView::PlayAttack(float animationDuration, SpellId spellType) {
    return _playerAnimator->PlayAttack(animationDuration, spellType);
}

void PlayerSkeletalView::StopAttack() {
    _playerAnimator->StopAttack();
}

void PlayerSkeletalView::PlayChannel(SpellId currentSpellId, float currentSpellFlyTime) {
    // The animator takes the time first and the spell second, the reverse of this method.
    _playerAnimator->PlayChannel(currentSpellFlyTime, currentSpellId);
}

void PlayerSkeletalView::StopChannel(SpellId currentSpellId) {
    _playerAnimator->StopChannel(currentSpellId);
}

void PlayerSkeletalView::PlayRun() {
    _playerAnimator->PlayRun();
}

void PlayerSkeletalView::StopRun() {
    Use<engine::Log>().Info("i play stop run");
    _playerAnimator->StopRun();
}

void PlayerSkeletalView::PlayDeath() {
    DeactivateHealthBars();
    _playerAnimator->PlayDeath();
}

void PlayerSkeletalView::PlayWin() {
    _playerAnimator->PlayWin();
}

void PlayerSkeletalView::PlayHeal(bool disableAfterShow) {
    // With false the healing effect stays on until StopHeal.
    _healing->PlayHealing(disableAfterShow);
}

void PlayerSkeletalView::StopHeal() {
    _healing->StopHealing();
}

void PlayerSkeletalView::PlayDisable() {
    Stun().Play(_playerAnimator->GetSMeshRenderer());
}

void PlayerSkeletalView::StopDisable() {
    Stun().Stop(_playerAnimator->GetSMeshRenderer());
}

void PlayerSkeletalView::PlayMirror() {
    TempHealing().Show();
}

void PlayerSkeletalView::StopMirror() {
    TempHealing().PlayDestroy();
}

void PlayerSkeletalView::SetInvisible(bool activate) {
    Invisibility().SetInvisible(activate, _playerAnimator->GetSMeshRenderer());
}

}  // namespace game
