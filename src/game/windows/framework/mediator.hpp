#pragma once

#include "engine/core/ease.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/object.hpp"
#include "game/toolkit/canvas_group_extension.hpp"

namespace game {

// A window's kind. It alone decides what showing the window hides (see MediatorFactory).
enum class MediatorType { Default = 10, PopUp = 15, Interrupt = 30, Root = 50, PopUpRoot = 60 };
BOOST_DESCRIBE_ENUM(MediatorType, Default, PopUp, Interrupt, Root, PopUpRoot)

// The controller of a window, as the window factory sees it.
class IMediator {
public:
    // Raised when the window goes away for good, so that the factory forgets it.
    engine::Event<IMediator&> OnCleanUp;

    virtual engine::Object& SceneObject() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual game::MediatorType MediatorType() const = 0;
    // Whether the window belongs under the camera-space root instead of the overlay.
    virtual bool IsCameraSpace() const { return false; }

protected:
    ~IMediator() = default;
};

// What all windows have in common: a kind, a canvas group that is shown and hidden at once, and
// the report of their end.
class Mediator : public engine::Component, public IMediator {
public:
    engine::Object& SceneObject() const override { return GetObject(); }
    void Show() override;
    void Hide() override;
    game::MediatorType MediatorType() const override { return _mediatorType; }

protected:
    // Raises OnCleanUp.
    void OnDestroy() override;
    engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    game::MediatorType _mediatorType = game::MediatorType::Default;

    ENGINE_FIELDS(Mediator, engine::Component, _canvasGroup, _mediatorType);
};

// A page of the menu. It fades in while its rectangle comes to rest where the template put it.
class TabMediator : public Mediator {
public:
    // A mark for whoever shows the page. The factory goes by the window's kind alone.
    bool IsAdditiveMediator = false;

    void Show() override { FadeIn(_ease); }

protected:
    // Notes the resting place.
    void OnCreate() override;
    void FadeIn(engine::Ease ease);

private:
    float _durationShow = 0.25f;
    engine::Ref<engine::Object> _rectTransform;
    CanvasGroupExtension::WindowAnimationType _animationType = CanvasGroupExtension::WindowAnimationType::None;
    engine::Ease _ease = engine::Ease::Linear;

    // Relative to the anchors, so that it holds on a screen of another size.
    engine::Vec2 _cachedPosition{0};

    ENGINE_FIELDS(TabMediator, Mediator, _durationShow, _rectTransform, _animationType, _ease);
};

}  // namespace game
