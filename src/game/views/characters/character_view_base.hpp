/*
 * Implements the part of the character interface that the mage and the enemies share, and leaves
 * the rest to the derived views. What is final here works alike for both, while the two cheat bar
 * calls stay open because enemies add a shared flag to them. Bars, texts and most effects are
 * private, so derived views reach them through the protected helpers. Three effects are handed out
 * whole, since their use depends on the body or the character.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "game/views/characters/character_view.hpp"

namespace engine {
class Text;
}

namespace game {

class ArmorBuffView;
class DamageReturnView;
class DisableView;
class DispelView;
class DurationCurseView;
class FireDotView;
class InvisibilityView;
class PoisonView;
class ProgressBar;
class ShieldView;
class TempHealingView;

// What the mage's view and the enemies' have in common: the anchors, the two health bars and the
// status effects that look the same on all.
class CharacterViewBase : public engine::Component, public ICharacterView {
public:
    // The getters dereference the anchors without a check, so the anchors must be set before the
    // battle asks for them.
    engine::Object& SpellSpawnPoint() const final { return *_spellSpawnPoint; }
    engine::Object& TakeDamagePoint() const final { return *_spellTakeDamagePoint; }
    engine::Object& GroundPoint() const final { return *_groundPoint; }
    engine::Object& Transform() const final { return GetObject(); }
    game::SpawnType SpawnType() const final { return _spawnType; }

    void SetHealthView(bool show) final;
    void ShowCheatBars() override;
    void HideCheatBars() override;

    void PlayShield() final;
    void StopShield() final;
    void PlayPoison() final;
    void StopPoison() final;
    void PlayDamageReturn() final;
    void StopDamageReturn() final;
    void PlayArmorBuff() final;
    void StopArmorBuff() final;
    void PlayFireDot() final;
    void PlaySlowDown() final;
    void PlayDurationCurse() final;
    void Dispel() final;

protected:
    // Health as it is shown: whole, at most the maximum, and never less than 1.
    static float ShownHealth(float healthValue, float maxHealth);
    // Updates the bar and its number together, and sets the maximum before the value.
    void ShowHealth(float healthValue, float maxHealth);
    // Asks the bar itself, so no separate flag has to be kept in step with it.
    bool IsTemporaryHealthShown() const;
    // The first amount fills the bar; later ones show as a part of it.
    void ShowTemporaryHealth(float value, int number);
    // Also makes the normal health number visible again.
    void HideTemporaryHealth();
    // For death: switches off the objects of both bars, not just the bars' display.
    void DeactivateHealthBars();

    // The enemies show temporary health with this one, the mage his mirror.
    TempHealingView& TempHealing() const { return *_tempHealingView; }
    // The stun and invisibility views do not know the body, so the caller passes its own sprite or
    // skeleton.
    DisableView& Stun() const { return *_disableView; }
    InvisibilityView& Invisibility() const { return *_invisibilityView; }

private:
    game::SpawnType _spawnType{};
    engine::Ref<engine::Object> _spellSpawnPoint;
    engine::Ref<engine::Object> _spellTakeDamagePoint;
    engine::Ref<engine::Object> _groundPoint;

    engine::Ref<ShieldView> _shield;
    engine::Ref<DispelView> _dispeling;
    engine::Ref<PoisonView> _poisonView;
    engine::Ref<FireDotView> _fireDotView;
    engine::Ref<DamageReturnView> _damageReturnView;
    engine::Ref<ArmorBuffView> _armorBuffView;
    engine::Ref<TempHealingView> _tempHealingView;
    engine::Ref<DurationCurseView> _durationCurseView;
    engine::Ref<DisableView> _disableView;
    engine::Ref<InvisibilityView> _invisibilityView;

    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Text> _temporaryHealthText;
    engine::Ref<ProgressBar> _healthBar;
    engine::Ref<ProgressBar> _temporaryHealth;

    ENGINE_FIELDS(CharacterViewBase, engine::Component, _spawnType, _spellSpawnPoint, _spellTakeDamagePoint,
                  _groundPoint, _shield, _dispeling, _poisonView, _fireDotView, _damageReturnView, _armorBuffView,
                  _tempHealingView, _durationCurseView, _disableView, _invisibilityView, _healthText,
                  _temporaryHealthText, _healthBar, _temporaryHealth);
};

}  // namespace game
