#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

// Shows a value out of a maximum as a fill; also, where its template has the parts, as a percentage
// and as a marker on the fill's end. It can fade out by itself when idle or empty.
class ProgressBar : public engine::Component {
public:
    // The bar always jumps, whatever `force` says. Set the maximum first.
    void SetMaxValue(float maxValue, bool force = false);
    // With the fake percent, a value above zero never looks empty.
    void SetValue(float value, bool force = false, bool useFakePercent = false);

    // The share of the bar that is drawn filled.
    float Percent() const;
    float CurrentValue() const { return _currentValue; }
    float MaxValue() const { return _maxValue; }
    // Whether the last fade went to visible.
    bool IsShowCanvas() const { return _isShowCanvas; }

    // Fades go on in a pause.
    void Show(float duration);
    void Hide(float duration);
    // Shows or hides it, unless its template forbids that.
    void Switch(bool enable);

    // Fills from empty to full over the time.
    void DoFill(float duration, bool autoHide = false, std::function<void()> onComplete = {});
    // Clear means the template's fill colour.
    void SetColor(engine::Color color = engine::Clear);
    void FlashColor(engine::Color colorSwap, float flexColorDuration, int countLoop);
    void SetSegments(float one, float two, float three) { _segments = {one, two, three, 1}; }
    void ResetSegments();
    // Puts the boss marker at a share of the bar.
    void SetBossIcon(float position);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Redraw(bool useFakePercent = false);
    void Draw(float shown, float real);
    void Fade(bool show, float duration);
    float MarkerX(float share) const;

    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Scrollbar> _scrollbar;
    engine::Ref<engine::Object> _icon;
    engine::Ref<engine::Object> _iconBoss;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _progress;
    bool _isNotSwitch = false;
    bool _hideIdle = false;
    float _hideDelay = 0;
    bool _hideEmpty = false;
    float _switchDuration = 0.2f;
    engine::Color _fillColor;
    // While set, a change of value does not redraw the bar.
    bool _enableSegments = false;
    std::vector<engine::Ref<engine::Image>> _imageSegments;

    float _maxValue = 1;
    float _currentValue = 0;
    engine::TaskHandle _showCor;
    engine::Tween _fillTweener;
    engine::Tween _fade;
    bool _isShowCanvas = false;
    std::vector<float> _segments;

    ENGINE_FIELDS(ProgressBar, engine::Component, _fill, _scrollbar, _icon, _iconBoss, _canvasGroup, _progress,
                  _isNotSwitch, _hideIdle, _hideDelay, _hideEmpty, _switchDuration, _fillColor, _enableSegments,
                  _imageSegments);
};

}  // namespace game
