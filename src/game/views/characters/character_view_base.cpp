/*
 * Turns the battle's calls into changes of the scene objects that a view refers to. Status effects
 * go on to their own buff views, while health goes to two bars, each with its own text. The two
 * texts take turns: ShowTemporaryHealth puts its number in place of the health number, and
 * HideTemporaryHealth swaps them back.
 */
#include "game/views/characters/character_view_base.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/views/effects/buff_views.hpp"
#include "game/widgets/progress_bar.hpp"

namespace game {

void CharacterViewBase::SetHealthView(bool show) {
    _healthBar->GetObject().SetActive(show);
}

void CharacterViewBase::ShowCheatBars() {
    _healthBar->Show(0);
}

void CharacterViewBase::HideCheatBars() {
    _healthBar->Hide(0);
    // ShowCheatBars does not bring this bar back; it returns with the next ShowTemporaryHealth.
    _temporaryHealth->Hide(0);
}

void CharacterViewBase::PlayShield() {
    _shield->Show();
}

void CharacterViewBase::StopShield() {
    _shield->PlayDestroy();
}

void CharacterViewBase::PlayPoison() {
    _poisonView->Poisoning();
}

void CharacterViewBase::StopPoison() {
    _poisonView->PlayDestroy();
}

void CharacterViewBase::PlayDamageReturn() {
    _damageReturnView->Show();
}

void CharacterViewBase::StopDamageReturn() {
    _damageReturnView->Hide();
}

void CharacterViewBase::PlayArmorBuff() {
    _armorBuffView->Show();
}

void CharacterViewBase::StopArmorBuff() {
    _armorBuffView->PlayDestroy();
}

void CharacterViewBase::PlayFireDot() {
    _fireDotView->PlayFireDot();
}

void CharacterViewBase::PlaySlowDown() {
    Use<engine::Log>().Info("PlaySlowDown");
}

void CharacterViewBase::PlayDurationCurse() {
    _durationCurseView->ShowAndHide();
}

void CharacterViewBase::Dispel() {
    _dispeling->ShowAndHide();
}

// The lower bound is applied last: 0.4 of 50 shows as 1, 73.9 of 50 as 50, and zero or negative
// health as 1.
float CharacterViewBase::ShownHealth(float healthValue, float maxHealth) {
    return std::max(1.f, std::min(std::floor(healthValue), maxHealth));
}

void CharacterViewBase::ShowHealth(float healthValue, float maxHealth) {
    const float shown = ShownHealth(healthValue, maxHealth);
    _healthBar->SetMaxValue(maxHealth, true);
    _healthBar->SetValue(shown);
    // A fractional maximum can make the capped value fractional, so the text is floored again: 60
    // of 49.5 gives the bar 49.5 and the text 49.
    _healthText->SetText(std::to_string(engine::FloorToInt(shown)));
}

bool CharacterViewBase::IsTemporaryHealthShown() const {
    return _temporaryHealth->IsShowCanvas();
}

void CharacterViewBase::ShowTemporaryHealth(float value, int number) {
    // Must be asked before Show below. A first amount of 20 sets the maximum to 20, and a later 15
    // then shows as 15 of 20.
    if (!IsTemporaryHealthShown()) _temporaryHealth->SetMaxValue(value, true);
    _temporaryHealth->Show(0);
    _temporaryHealth->SetValue(value);
    _healthText->GetObject().SetActive(false);
    _temporaryHealthText->GetObject().SetActive(true);
    _temporaryHealthText->SetText(std::to_string(number));
}

void CharacterViewBase::HideTemporaryHealth() {
    _temporaryHealth->Hide(0);
    _healthText->GetObject().SetActive(true);
    _temporaryHealthText->GetObject().SetActive(false);
}

void CharacterViewBase::DeactivateHealthBars() {
    _healthBar->GetObject().SetActive(false);
    _temporaryHealth->GetObject().SetActive(false);
}

}  // namespace game
