#pragma once

#include <string>

#include "game/windows/framework/mediator.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A hint box.
class TutorialText : public engine::Component {
public:
    void AddText(const std::string& text);
    void StopShowing();

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(TutorialText, engine::Component, _text, _canvasGroup);
};

// The window over all others with which the lessons point: a hand, a blackout and two hint boxes, each
// shown and hidden on its own. It also hosts the lessons' scripts, which go on while it is hidden.
class TutorialMediator : public engine::Component, public IMediator {
public:
    engine::Object& SceneObject() const override { return GetObject(); }
    game::MediatorType MediatorType() const override { return _mediatorType; }
    void Show() override;
    // Also takes the blackout and the blocker away.
    void Hide() override;

    // Each hides the other box.
    void ShowUpperText(const std::string& text);
    void ShowLowerText(const std::string& text);
    void HideText();
    // These make the upper box leave room at one end, until the window is hidden.
    void KeepClearOfCurrencyBar();
    void KeepClearOfSettingsButton();

    void ShowBlackout(engine::Image& targetImage, engine::Vec3 position, float scale, float showTime);
    void HideBlackout();
    void ShowHand(engine::Vec3 position);
    // The hand follows the object.
    void ShowHand(engine::Object& target);
    void HideHand();
    // While it is there, unseen, no touch reaches the game.
    void ShowBlocker();
    void HideBlocker();

    engine::CanvasGroup& TutorialScreen() const { return *_tutorialScreen; }
    // Shapes to cut a hole with, and a place to point at, for a lesson that is about no control.
    engine::Image& CircleInsideScreen() const { return *_circleInScreenCenter; }
    engine::Image& SquareInsideScreen() const { return *_squareInScreenCenter; }
    engine::Image& SquareInCenter() const { return *_squareInCenter; }
    engine::Object& StandardTouchPosition() const { return *_standardTouchPosition; }

private:
    engine::Ref<engine::CanvasGroup> _tutorialScreen;
    game::MediatorType _mediatorType = game::MediatorType::PopUpRoot;
    engine::Ref<TutorialText> _upperText;
    engine::Ref<TutorialText> _lowerText;
    // The rectangles that the upper box can fill.
    engine::Ref<engine::Object> _widePlace;
    engine::Ref<engine::Object> _besideCoinsPlace;
    engine::Ref<engine::Object> _besideSettingsPlace;
    engine::Ref<engine::Image> _circleInScreenCenter;
    engine::Ref<engine::Image> _squareInScreenCenter;
    engine::Ref<engine::Image> _squareInCenter;
    engine::Ref<engine::Object> _standardTouchPosition;
    engine::Ref<engine::Object> _blocker;
    // Holds the BlackoutUi.
    engine::Ref<engine::Object> _blackout;

    ENGINE_FIELDS(TutorialMediator, engine::Component, _tutorialScreen, _mediatorType, _upperText, _lowerText,
                  _widePlace, _besideCoinsPlace, _besideSettingsPlace, _circleInScreenCenter, _squareInScreenCenter,
                  _squareInCenter, _standardTouchPosition, _blocker, _blackout);
};

}  // namespace game
