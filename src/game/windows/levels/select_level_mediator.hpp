#pragma once

#include <vector>

#include "engine/scene/template.hpp"
#include "game/widgets/notification_ui.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Button;
}

namespace game {

class LevelService;
class SimpleButton;

// One level on the location map, with a mark for each difficulty.
class LevelButton : public engine::Component {
public:
    // With the level's index.
    engine::Event<int> ChooseLevel;

    void Initialize(int number);
    int Number() const { return _number; }
    // A level can be chosen when it is not locked and the player has reached it.
    void UpdateStatus(Difficulty completed, CompletionState state, bool isReached);
    // Draws it selected and raises ChooseLevel.
    void Select();
    void Unselect();

private:
    engine::Ref<engine::Text> _levelNumber;
    engine::Ref<engine::Image> _buttonImage;
    engine::Ref<engine::Image> _difficulty1;
    engine::Ref<engine::Image> _difficulty2;
    engine::Ref<engine::Image> _difficulty3;
    engine::Ref<engine::Button> _button;

    int _number = 0;

    ENGINE_FIELDS(LevelButton, engine::Component, _levelNumber, _buttonImage, _difficulty1, _difficulty2, _difficulty3,
                  _button);
};

// A list of level buttons of which one is selected.
class LevelView : public engine::Component {
public:
    void Initialize(LevelService& levelService) { _levelService = &levelService; }
    // A plain list has nothing to refresh.
    void UpdateLevelButtons() {}
    virtual void SelectLevel(int number);

protected:
    LevelService* _levelService = nullptr;
    std::vector<engine::Ref<LevelButton>> _levelsButtons;

private:
    ENGINE_FIELDS(LevelView, engine::Component);
};

// One location's page of the map.
class LocationView : public LevelView {
public:
    void Initialize(int levelCount, game::LocationId locationId, LevelService& levelService);
    game::LocationId LocationId() const { return _locationId; }
    // Shows the page and selects its location.
    void Open();
    void Hide();
    void SelectLevel(int number) override;

private:
    void UpdateLevelStatus();
    void Redraw(LevelButton& button) const;

    engine::Template<LevelButton> _levelButtonPrefab;
    engine::Ref<engine::Object> _container;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    game::LocationId _locationId{};

    ENGINE_FIELDS(LocationView, LevelView, _levelButtonPrefab, _container, _canvasGroup);
};

// The location map: a page for each location, a button for each level. No screen opens it.
class SelectLevelMediator : public TabMediator, public INotificationUser {
public:
    void Construct(LevelService& levelService);
    void Show() override;
    // Shows the page at the current index in place of the others.
    void OpenLocation();

private:
    void OnCreate() override;
    void TurnPage(int step);

    // In the order of the locations.
    std::vector<engine::Ref<LocationView>> _locationViews;
    engine::Ref<engine::Text> _locationName;
    engine::Ref<engine::Text> _locationNumber;
    engine::Ref<SimpleButton> _prevLocationButton;
    engine::Ref<SimpleButton> _nextLocationButton;
    engine::Ref<SimpleButton> _playLevelButton;

    int _indexLocation = 0;
    engine::Ref<LevelService> _levelService;

    ENGINE_FIELDS(SelectLevelMediator, TabMediator, _locationViews, _locationName, _locationNumber, _prevLocationButton,
                  _nextLocationButton, _playLevelButton);
};

}  // namespace game
