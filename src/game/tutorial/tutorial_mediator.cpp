/*
 * Shows and hides the pieces that a lesson points with: two hint boxes, a blackout, a hand and a
 * blocker. The boxes and the blocker are the window's own references, while the blackout and the
 * hand are looked up through the context on every call. Showing one box fades the other out, so
 * the last text asked for is the one that stays.
 */
#include "game/tutorial/tutorial_mediator.hpp"

#include "engine/ui/text.hpp"
#include "game/tutorial/blackout_ui.hpp"
#include "game/tutorial/hand_ui.hpp"

namespace game {
namespace {

constexpr float TextFadeTime = 0.25f;
constexpr float BlackoutHideTime = 0.15f;
constexpr int HandTaps = 2;

}  // namespace

void TutorialText::AddText(const std::string& text) {
    CanvasGroupExtension::Show(*_canvasGroup, {.Duration = TextFadeTime});
    _text->SetText(text);
}

void TutorialText::StopShowing() {
    CanvasGroupExtension::Hide(*_canvasGroup, {.Duration = TextFadeTime});
}

void TutorialMediator::Show() {
    CanvasGroupExtension::Show(*_tutorialScreen);
}

// Puts back the wide place, so a lesson that narrowed the upper box does not leave it narrow for
// the next one. The hand and the texts are not stopped here; HideHand and HideText do that.
void TutorialMediator::Hide() {
    CanvasGroupExtension::Hide(*_tutorialScreen);
    HideBlackout();
    HideBlocker();
    _upperText->GetObject().SetParent(*_widePlace);
}

void TutorialMediator::ShowUpperText(const std::string& text) {
    _upperText->AddText(text);
    _lowerText->StopShowing();
}

void TutorialMediator::ShowLowerText(const std::string& text) {
    _lowerText->AddText(text);
    _upperText->StopShowing();
}

void TutorialMediator::HideText() {
    _upperText->StopShowing();
    _lowerText->StopShowing();
}

void TutorialMediator::KeepClearOfCurrencyBar() {
    _upperText->GetObject().SetParent(*_besideCoinsPlace);
}

void TutorialMediator::KeepClearOfSettingsButton() {
    _upperText->GetObject().SetParent(*_besideSettingsPlace);
}

// The object that holds the BlackoutUi is switched on before the BlackoutUi is looked up and told
// to show.
void TutorialMediator::ShowBlackout(engine::Image& targetImage, engine::Vec3 position, float scale, float showTime) {
    _blackout->SetActive(true);
    BlackoutUi::Instance(GetContext())->Show(targetImage, position, scale, showTime);
}

void TutorialMediator::HideBlackout() {
    // Hide comes through here even when no blackout was shown, so having no instance is allowed.
    if (const auto blackout = BlackoutUi::Instance(GetContext())) blackout->Hide(BlackoutHideTime);
    _blackout->SetActive(false);
}

void TutorialMediator::ShowHand(engine::Vec3 position) {
    HandUI::Instance(GetContext())->TapAtTarget(position, HandTaps);
}

void TutorialMediator::ShowHand(engine::Object& target) {
    HandUI::Instance(GetContext())->TapAtTarget(target, HandTaps);
}

void TutorialMediator::HideHand() {
    if (const auto hand = HandUI::Instance(GetContext())) hand->Stop();
}

void TutorialMediator::ShowBlocker() {
    _blocker->SetActive(true);
}

void TutorialMediator::HideBlocker() {
    _blocker->SetActive(false);
}

}  // namespace game
