#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelService;
class SimpleButton;
class SwipeInputService;
enum class SwipeDirection;

// A location's picture and name, and how far the player has come in it.
class LevelPreviewView : public engine::Component {
public:
    void Init(engine::Sprite levelArt, const std::string& locationName, int maxLevelProgress, bool isAvailable);

private:
    engine::Ref<engine::Image> _levelArt;
    engine::Ref<engine::Text> _locationName;
    engine::Ref<engine::Text> _maxProgressText;
    // Lies over the picture of a locked location.
    engine::Ref<engine::Object> _lockedView;

    ENGINE_FIELDS(LevelPreviewView, engine::Component, _levelArt, _locationName, _maxProgressText, _lockedView);
};

// The menu's play tab: the selected location, arrows that step through the others, and Play.
class LevelPreviewMediator : public TabMediator {
public:
    engine::Event<> OnClickPlayButton;

    void Construct(LevelService& levelService, SwipeInputService& swipeInputService);
    void Show() override;

    // For the tutorial.
    void ActivateArrows(bool active);
    void ActivatePlayButton(bool active);
    SimpleButton& GetPlayButton() const { return *_playButton; }

private:
    void ShowCurrentLocation();
    void ShowNextLocation();
    void ShowPreviousLocation();
    // Only the arrows change the location: a swipe is heard on every screen, a battle's too.
    void CheckSwipe(SwipeDirection) {}

    engine::Ref<SimpleButton> _playButton;
    engine::Ref<SimpleButton> _nextButton;
    engine::Ref<SimpleButton> _previousButton;
    engine::Ref<LevelPreviewView> _levelPreviewView;

    engine::Ref<LevelService> _levelService;

    ENGINE_FIELDS(LevelPreviewMediator, TabMediator, _playButton, _nextButton, _previousButton, _levelPreviewView);
};

}  // namespace game
