#include "game/windows/framework/mediator.hpp"

namespace game {

void Mediator::Show() {
    CanvasGroupExtension::Show(CanvasGroup());
}

void Mediator::Hide() {
    CanvasGroupExtension::Hide(CanvasGroup());
}

void Mediator::OnDestroy() {
    OnCleanUp(*this);
}

void TabMediator::OnCreate() {
    _cachedPosition = _rectTransform->AnchoredPosition();
}

void TabMediator::FadeIn(engine::Ease ease) {
    // The move aims at a point of the screen, which may have been resized by the time it ends.
    const auto rest = [this] { _rectTransform->SetAnchoredPosition(_cachedPosition); };
    rest();
    CanvasGroupExtension::Show(CanvasGroup(), {.Duration = _durationShow,
                                               .Callback = rest,
                                               .Position = _rectTransform->Position(),
                                               .Rect = _rectTransform.Get(),
                                               .AnimationType = _animationType,
                                               .Ease = ease});
}

}  // namespace game
