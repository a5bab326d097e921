/*
 * Draws the location that LevelService has selected and turns button clicks into changes of that
 * selection. The mediator keeps no index of its own: an arrow moves the service's selection, then
 * ShowCurrentLocation reads everything back. Construct must run before Show, which already needs
 * the service.
 */
#include "game/windows/levels/level_preview_mediator.hpp"

#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {

void LevelPreviewView::Init(engine::Sprite levelArt, const std::string& locationName, int maxLevelProgress,
                            bool isAvailable) {
    // Without a sprite the picture of the location drawn before stays in place.
    if (levelArt) _levelArt->SetSprite(levelArt);
    _locationName->SetText(locationName);
    _maxProgressText->SetText(isAvailable ? fmt::format("Max Progress Rooms : {}", maxLevelProgress) : "Locked");
    _lockedView->SetActive(!isAvailable);
    GetObject().SetActive(true);
}

void LevelPreviewMediator::Construct(LevelService& levelService, SwipeInputService& swipeInputService) {
    _levelService = levelService;
    swipeInputService.OnSwipe.Add(this, &LevelPreviewMediator::CheckSwipe);
    // OnClickPlayButton is an event, so this click is only passed on to whoever listens to it.
    _playButton->OnClick.Add(this, [this] { OnClickPlayButton(); });
    _nextButton->OnClick.Add(this, &LevelPreviewMediator::ShowNextLocation);
    _previousButton->OnClick.Add(this, &LevelPreviewMediator::ShowPreviousLocation);
}

void LevelPreviewMediator::Show() {
    // The page is filled before the fade begins, so it does not appear with old contents.
    ShowCurrentLocation();
    TabMediator::Show();
}

void LevelPreviewMediator::ActivateArrows(bool active) {
    _nextButton->GetObject().SetActive(active);
    _previousButton->GetObject().SetActive(active);
}

void LevelPreviewMediator::ActivatePlayButton(bool active) {
    // A lesson that ends gives the button back, but never for a locked location.
    _playButton->GetObject().SetActive(active && _levelService->IsSelectedLocationAvailable());
}

void LevelPreviewMediator::ShowCurrentLocation() {
    const LocationId id = _levelService->SelectedLocation();
    _levelPreviewView->Init(_levelService->GetLocationSprite(id), _levelService->LocationName(id),
                            _levelService->CurrentLevelMaxProgress(), _levelService->IsSelectedLocationAvailable());
    // Runs on each redraw, so stepping to a locked location hides Play and stepping back returns
    // it, even after an earlier ActivatePlayButton(false).
    ActivatePlayButton(true);
}

void LevelPreviewMediator::ShowNextLocation() {
    _levelService->SelectNextLocation();
    ShowCurrentLocation();
}

void LevelPreviewMediator::ShowPreviousLocation() {
    _levelService->SelectPreviousLocation();
    ShowCurrentLocation();
}

}  // namespace game
