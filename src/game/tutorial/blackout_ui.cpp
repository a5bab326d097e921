#include "game/tutorial/blackout_ui.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/toolkit/canvas_group_extension.hpp"

namespace game {
namespace {

using engine::Vec2;

// A group that is wholly clear takes no touches.
constexpr float FaintestAlpha = 0.01f;

}  // namespace

void BlackoutUi::Show(engine::Image& targetImage, engine::Vec3 position, float scale, float showTime) {
    _target = targetImage;
    _offset = position - targetImage.GetObject().Position();
    _scale = scale;
    GetObject().SetActive(true);
    FitHole();

    // A quick finger must not get past it while it fades in.
    CanvasGroupExtension::Set(*_canvasGroup, std::max(_canvasGroup->Alpha(), FaintestAlpha), true, true);
    CanvasGroupExtension::Show(*_canvasGroup, {.Duration = showTime});
}

void BlackoutUi::Hide(float hideTime) {
    _target = nullptr;
    CanvasGroupExtension::Hide(*_canvasGroup,
                               {.Duration = hideTime, .Callback = [this] { GetObject().SetActive(false); }});
}

void BlackoutUi::DisableBlackoutRayCastTarget() {
    _blackout->SetRaycastTarget(false);
}

void BlackoutUi::EnableBlackoutRayCastTarget() {
    _blackout->SetRaycastTarget(true);
}

void BlackoutUi::LateUpdate() {
    if (_target) FitHole();
}

void BlackoutUi::FitHole() {
    const engine::Object& control = _target->GetObject();
    // Out of view in its list, the one thing that can be tapped could not be reached.
    if (auto* list = control.FindInParents<engine::ScrollView>()) list->Reveal(control);

    const engine::Rect drawn = control.WorldRect();
    const engine::Sprite sprite = _target->GetSprite();
    Vec2 enlarged = drawn.Size();
    if (sprite && sprite.IsSliced()) {
        const engine::Vec4 border = sprite.Data().Border * _target->BorderScale();
        enlarged = {border[0] + border[2], border[1] + border[3]};
    }

    _mask->SetSprite(sprite);
    _mask->SetBorderScale(_target->BorderScale() * _scale);
    _mask->GetObject().SetPosition({drawn.Center() + _offset, 0});
    _mask->GetObject().SetSize(drawn.Size() + enlarged * (_scale - 1));
}

}  // namespace game
