/*
 * Turns a current value and a maximum into a fill amount, a scrollbar size and a percentage text.
 * Setters and the timed fill store their numbers and go through Redraw, which draws them and then
 * applies the automatic showing and hiding. Visibility is a separate path: Show, Hide and Switch
 * end in Fade, which keeps the flag and the single fade tween in step.
 */
#include "game/widgets/progress_bar.hpp"

#include <fmt/core.h>

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/toolkit/helper.hpp"

namespace game {
namespace {

// What the fake percent shows of the smallest value above zero.
constexpr float LeastShown = 0.055f;

}  // namespace

void ProgressBar::SetMaxValue(float maxValue, bool) {
    _maxValue = maxValue;
    if (!_enableSegments) Redraw();
}

void ProgressBar::SetValue(float value, bool, bool useFakePercent) {
    _currentValue = value;
    if (!_enableSegments) Redraw(useFakePercent);
}

float ProgressBar::Percent() const {
    return _fill ? _fill->FillAmount() : 0;
}

void ProgressBar::Show(float duration) {
    // A bar already shown or fading in is left alone, so repeated calls do not restart the fade.
    if (!_isShowCanvas) Fade(true, duration);
}

void ProgressBar::Hide(float duration) {
    Fade(false, duration);
}

void ProgressBar::Switch(bool enable) {
    if (_isNotSwitch) return;
    enable ? Show(_switchDuration) : Hide(_switchDuration);
}

// The duration doubles as the maximum: the value runs from 0 to it in as many seconds, so 1 s into
// a 4 s fill the bar stands at 25%. A new fill kills the one before it.
void ProgressBar::DoFill(float duration, bool autoHide, std::function<void()> onComplete) {
    _maxValue = duration;
    Redraw();
    Switch(true);

    const auto step = [this](float value) {
        _currentValue = value;
        Redraw();
    };
    _fillTweener.Kill();
    _fillTweener = Use<engine::Tweens>().To(
        *this, [] { return 0.f; }, step, duration, duration);
    _fillTweener.OnComplete([this, autoHide, onComplete = std::move(onComplete)] {
        // The hiding starts before the callback, so a callback that shows the bar again has the
        // last word.
        if (autoHide) Switch(false);
        if (onComplete) onComplete();
    });
}

void ProgressBar::SetColor(engine::Color color) {
    const engine::Vec4 channels(color.R, color.G, color.B, color.A);
    // Alpha counts too: opaque black has a squared length of 1 and is kept, while all four
    // channels near zero select the template's colour.
    if (_fill) _fill->SetColor(glm::dot(channels, channels) < 1e-10f ? _fillColor : color);
}

void ProgressBar::FlashColor(engine::Color colorSwap, float flexColorDuration, int countLoop) {
    if (!_fill) return;
    auto& tweens = Use<engine::Tweens>();
    tweens.Kill(*_fill);
    tweens.Tint(*_fill, colorSwap, flexColorDuration).SetLoops(countLoop, engine::LoopType::Yoyo);
}

void ProgressBar::ResetSegments() {
    if (!_enableSegments) return;
    for (const auto& segment : _imageSegments) segment->SetFillAmount(0);
}

void ProgressBar::SetBossIcon(float position) {
    if (_iconBoss) _iconBoss->SetAnchoredPosition({MarkerX(position), 0});
}

void ProgressBar::OnCreate() {
    // Draws directly, because Redraw could already start a fade.
    Draw(0, 0);
}

void ProgressBar::LateUpdate() {
    // Read from the fill in each late update, so the marker follows however the fill was changed.
    if (_icon) _icon->SetAnchoredPosition({MarkerX(Percent()), _icon->AnchoredPosition().y});
}

void ProgressBar::Redraw(bool useFakePercent) {
    const float share = _currentValue / _maxValue;
    const bool isFaked = useFakePercent && _currentValue > 0;
    if (_fill) Use<engine::Tweens>().Kill(*_fill);
    // At half full the fake percent draws 0.055 + 0.945 * 0.5 = 0.5275, while the text still gets
    // the real 0.5. The text's share is not clamped, so 1.2 fills the bar and reads 120%.
    Draw(isFaked ? engine::Lerp(LeastShown, 1.f, engine::Clamp01(share)) : engine::Clamp01(share), share);

    if (_hideIdle) {
        // Each redraw restarts the wait, so the bar hides after a full _hideDelay without one.
        // This goes past Switch, so _isNotSwitch does not hold it back.
        Show(_switchDuration);
        _showCor.Stop();
        _showCor = Spawn(Helper::WaitScaledTime(_hideDelay, [this] { Hide(_switchDuration); }));
    } else if (_hideEmpty) {
        // An empty bar that is redrawn in every frame must not start its fade over each time.
        const bool isFadingOut = !_isShowCanvas && _fade.IsActive();
        if (share > 0 || !isFadingOut) Switch(share > 0);
    }
}

void ProgressBar::Draw(float shown, float real) {
    if (_fill) _fill->SetFillAmount(shown);
    if (_scrollbar) _scrollbar->SetSize(shown);
    if (_progress) _progress->SetText(real > 0 ? fmt::format("{}%", engine::ToInt(real * 100)) : "");
}

void ProgressBar::Fade(bool show, float duration) {
    _isShowCanvas = show;
    _fade.Kill();
    if (_canvasGroup) _fade = Use<engine::Tweens>().Fade(*_canvasGroup, show ? 1 : 0, duration).Unscaled();
}

// An offset from the middle of the fill: on a width of 200, a share of 0.75 gives 50 and a share
// of 0 gives -100.
float ProgressBar::MarkerX(float share) const {
    return _fill ? (engine::Clamp01(share) - 0.5f) * _fill->GetObject().Size().x : 0;
}

}  // namespace game
