/*
 * Writes a rounded, signed number, then tweens its colour and scale together over one shared
 * duration.
 */
#include "game/views/damage_view.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"

namespace game {

void DamageView::SetValue(float value, bool heal) {
    // The sign comes from the flag, so the value is meant to be a positive amount: 12.6 damage
    // reads -13.
    _damageValue->SetText((heal ? "+" : "-") + std::to_string(engine::RoundToInt(value)));
}

void DamageView::SetDefault(engine::Color defaultColor) {
    TurnTo(defaultColor, 1);
}

void DamageView::SetWeak(engine::Color weak) {
    // The growth starts from normal size, by default from 1 to 1.5.
    _damageValue->GetObject().SetLocalScale(engine::Vec3(1));
    TurnTo(weak, _weakColorValue);
}

void DamageView::SetResistance(engine::Color resistance) {
    _damageValue->GetObject().SetLocalScale(engine::Vec3(1));
    TurnTo(resistance, _resistanceColorValue);
}

void DamageView::TurnTo(engine::Color color, float scale) {
    auto& tweens = Use<engine::Tweens>();
    tweens.Tint(*_damageValue, color, _duration);
    tweens.Scale(_damageValue->GetObject(), scale, _duration);
}

}  // namespace game
