/*
 * Writes the values it is given into bars, texts and pictures. Health, mana and the boss's health
 * share one routine for a bar with a number, while the spell name and the boss's bar also keep a
 * flag that decides what the next call does.
 */
#include "game/windows/battle/displays.hpp"

#include <cmath>
#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/helper.hpp"
#include "game/widgets/progress_bar.hpp"

namespace game {
namespace {

// The number is rounded down but the bar is not: 12.7 reads as 12, while the bar gets 12.7.
void ShowAmount(ProgressBar& bar, engine::Text& text, float value, float maxValue) {
    bar.SetMaxValue(maxValue, true);
    bar.SetValue(value, true);
    text.SetText(std::to_string(engine::ToInt(std::floor(value))));
}

}  // namespace

void Display::Show() {
    CanvasGroupExtension::Show(CanvasGroup());
}

void Display::Hide() {
    CanvasGroupExtension::Hide(CanvasGroup());
}

void HpDisplay::SetHp(float currentValue, float maxValue) {
    ShowAmount(*_hpBar, *_hpText, currentValue, maxValue);
}

void ManaDisplay::SetMana(const Mana& mana) {
    ShowAmount(*_manaBar, *_manaText, mana.Value, mana.MaxValue);
}

engine::Vec3 ManaDisplay::GetIconPos() const {
    return _icon->GetObject().Position();
}

void PowerDisplay::SetPower(float power) {
    _powerText->SetText(Helper::FloatText(power));
}

void ScreenDisplay::SetRawImage(AdaptiveScreenService& service) {
    service.SetRawImage(*_rawImage);
}

void ScreenDisplay::SetRenderTexture(const AdaptiveScreenService& service) {
    _rawImage->SetTexture(service.CurrentTexture());
}

void SpellDisplay::ShowName(std::string_view spellName) {
    if (_isCheatLock || spellName == WildMagickName) return;
    _spellNameText->SetText(spellName);
    // Runs as the callback of the fade-in. With the default values a name takes 0.25 to appear,
    // stays for 1 and takes 0.25 to go.
    const auto fadeOut = [this] {
        CanvasGroupExtension::Hide(CanvasGroup(), {.Duration = _showDuration, .Delay = _holdDelay});
    };
    CanvasGroupExtension::Show(CanvasGroup(), {.Duration = _showDuration, .Callback = fadeOut});
}

void SpellDisplay::Hide() {
    _isCheatLock = true;
    Display::Hide();
}

void BossHpDisplay::SetHp(float currentValue, float maxValue) {
    // Despite its name, the flag is true while the bar is up. For the values 50, 20 and 0 the bar
    // unfolds, updates and hides; the zero clears the flag, so the next boss gets an entrance too.
    if (!_isFirstShowBar) PlayEntrance();
    ShowAmount(*_hpBar, *_hpText, currentValue, maxValue);
    _isFirstShowBar = currentValue > 0;
    if (!_isFirstShowBar) _hpBar->Hide(0);
}

void BossHpDisplay::PlayEntrance() {
    _hpBar->Show(0);
    auto& tweens = Use<engine::Tweens>();
    // An entrance still running would go on changing the scale that is reset below.
    tweens.Kill(GetObject());
    GetObject().SetLocalScale({0, 1, 1});
    tweens.Scale(GetObject(), 1, _scaleDuration).Unscaled();
}

}  // namespace game
