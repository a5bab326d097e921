/*
 * Builds a page of level buttons for each location and keeps their look in step with LevelService.
 * A click runs from LevelButton::Select through ChooseLevel to LocationView::SelectLevel, which
 * tells the service and clears the other buttons. Redraw can start the same path by itself, so
 * refreshing a page may also change the selection. The pages must be constructed before they are
 * opened, because that is when they receive the service.
 */
#include "game/windows/levels/select_level_mediator.hpp"

#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {
namespace {

constexpr engine::Color CompletedMark{0, 1, 0, 1};
// The float divisor matters: 235 / 255 in integers would be 0, not about 0.92.
constexpr engine::Color NextMark{1, 235 / 255.f, 4 / 255.f, 1};

}  // namespace

void LevelButton::Initialize(int number) {
    _number = number;
    // Numbers count from 0 and labels from 1, so level 0 reads "1".
    _levelNumber->SetText(std::to_string(number + 1));
    _button->OnClick.Add(this, &LevelButton::Select);
    _button->SetInteractable(false);
    Unselect();
}

void LevelButton::UpdateStatus(Difficulty completed, CompletionState state, bool isReached) {
    const bool isOpen = state != CompletionState::Locked;
    _button->SetInteractable(isOpen && isReached);
    // A locked level keeps its marks as they are.
    if (!isOpen) return;

    // Relies on the three difficulties having consecutive values from Easy. If Easy is completed,
    // the first mark turns green, the second yellow, and the third keeps its colour.
    int difficulty = int(Difficulty::Easy);
    for (const auto& mark : {_difficulty1, _difficulty2, _difficulty3}) {
        if (difficulty <= int(completed)) mark->SetColor(CompletedMark);
        if (difficulty == int(completed) + 1) mark->SetColor(NextMark);
        ++difficulty;
    }
}

void LevelButton::Select() {
    _buttonImage->SetColor(engine::White);
    ChooseLevel(_number);
}

void LevelButton::Unselect() {
    _buttonImage->SetColor(engine::Clear);
}

void LevelView::SelectLevel(int number) {
    Use<engine::Log>().Info(fmt::format("Select {} Level", number));
    _levelService->SelectLevel(number);
    // The chosen button has already coloured itself in Select, so only the others need a change.
    for (const auto& button : _levelsButtons) {
        if (button->Number() != number) button->Unselect();
    }
}

void LocationView::Initialize(int levelCount, game::LocationId locationId, LevelService& levelService) {
    LevelView::Initialize(levelService);
    _locationId = locationId;
    levelService.OnSelectNextLevel.Add(this, &LocationView::UpdateLevelStatus);
    // Three levels are made as 2, 1, 0, so a button's place in _levelsButtons is not its level;
    // use Number() to match them.
    for (int number = levelCount - 1; number >= 0; --number) {
        LevelButton& button = Use<engine::Scenes>().Instantiate(_levelButtonPrefab, *_container);
        button.Initialize(number);
        // Drawn before ChooseLevel has a listener: if Redraw selects the button, only its colour
        // changes, and the service is not called while the page is being built.
        Redraw(button);
        button.ChooseLevel.Add(this, &LocationView::SelectLevel);
        _levelsButtons.push_back(button);
    }
}

void LocationView::Open() {
    CanvasGroupExtension::Show(*_canvasGroup);
    _levelService->SelectLocation(_locationId);
    UpdateLevelStatus();
}

void LocationView::Hide() {
    CanvasGroupExtension::Hide(*_canvasGroup);
}

void LocationView::SelectLevel(int number) {
    // A level number means something only within its location, so the location is set first.
    _levelService->SelectLocation(_locationId);
    LevelView::SelectLevel(number);
    Use<engine::Log>().Info(fmt::format("Select {} Location", engine::EnumName(_locationId)));
}

void LocationView::UpdateLevelStatus() {
    for (const auto& button : _levelsButtons) Redraw(*button);
}

void LocationView::Redraw(LevelButton& button) const {
    const game::LocationId current = _levelService->CurrentLocation();
    // Compares enum values, so LocationId must be declared in the order of play. Pages past the
    // current location keep their buttons disabled, as Initialize left them.
    if (_locationId > current) return;

    const int number = button.Number();
    button.UpdateStatus(_levelService->CompleteDifficulty(_locationId, number),
                        _levelService->GetLevelStatus(_locationId, number), number <= _levelService->CurrentIndex());
    // Selecting on an earlier page would take the player back to that location.
    if (_locationId == current && number == _levelService->CurrentIndex()) button.Select();
}

void SelectLevelMediator::OnCreate() {
    // Notes the resting place that FadeIn moves to; without it the page would come to rest at
    // zero.
    TabMediator::OnCreate();
    _playLevelButton->GetObject().SetActive(true);
}

void SelectLevelMediator::Construct(LevelService& levelService) {
    _levelService = levelService;
    size_t page = 0;
    for (const auto& [id, location] : levelService.LocationsMap()) {
        // Pairs pages with locations by the map's order. A location without a page makes at()
        // throw.
        _locationViews.at(page++)->Initialize(int(location->Levels.size()), id, levelService);
    }
    _prevLocationButton->OnClick.Add(this, [this] { TurnPage(-1); });
    _nextLocationButton->OnClick.Add(this, [this] { TurnPage(1); });
}

void SelectLevelMediator::Show() {
    TabMediator::Show();
    // Uses the enum value as a page index, so the values must run from 0 in the same order as
    // _locationViews.
    _indexLocation = int(_levelService->CurrentLocation());
    OpenLocation();
}

void SelectLevelMediator::OpenLocation() {
    for (const auto& view : _locationViews) view->Hide();
    LocationView& page = *_locationViews.at(_indexLocation);
    page.Open();
    _locationName->SetText(_levelService->LocationName(page.LocationId()));
    _locationNumber->SetText(engine::EnumName(page.LocationId()));
}

void SelectLevelMediator::TurnPage(int step) {
    const int count = int(_locationViews.size());
    // Adding count keeps the remainder from going negative: with 4 pages, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives 8 % 4 = 0.
    _indexLocation = (_indexLocation + step + count) % count;
    OpenLocation();
}

}  // namespace game
