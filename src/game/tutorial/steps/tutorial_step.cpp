/*
 * Hosts each step's script on the tutorial window and supplies the waits and screen actions that
 * scripts are built from. Start replaces a script that is still running, while Stop ends it before
 * Dispose clears the screen, so the script cannot put anything back afterwards. Analytics names
 * leave through the messenger.
 */
#include "game/tutorial/steps/tutorial_step.hpp"

#include "engine/ui/image.hpp"
#include "game/data/messages.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"

namespace game {
namespace {

using engine::Routine;

constexpr float BlackoutShowTime = 0.15f;

}  // namespace

// Looks at the flag once per frame and clears it in the same step that reads it. Two signals
// before a wait therefore count as one, and the next wait needs a new one.
Routine Cue::Wait() {
    while (!std::exchange(_isGiven, false)) co_await engine::NextFrame();
}

TutorialStep::TutorialStep(std::string stepKeyName, const StepServices& services)
    : _messenger(services.Messenger),
      _mediatorFactory(services.Windows),
      _tutorialMediator(services.Window),
      _stepKeyName(std::move(stepKeyName)) {}

void TutorialStep::Start() {
    _tutorialRoutine.Stop();
    _tutorialRoutine = _tutorialMediator->StartRoutine(TutorialRoutine());
}

void TutorialStep::Stop() {
    _tutorialRoutine.Stop();
    Dispose();
}

void TutorialStep::Dispose() {
    // The ref is tested because a step can be disposed after the window is gone.
    if (!_tutorialMediator) return;
    _tutorialMediator->HideHand();
    _tutorialMediator->HideText();
    _tutorialMediator->Hide();
}

Routine TutorialStep::WaitBattleRoom() {
    return WaitFor<EnterBattleRoom>();
}

Routine TutorialStep::WaitBoonRoom() {
    return WaitFor<EnterBoonRoom>();
}

Routine TutorialStep::ShowTutorialMediator() {
    return _mediatorFactory.Show<TutorialMediator>();
}

Routine TutorialStep::ShowText(std::string text, engine::Seconds time) {
    _tutorialMediator->ShowUpperText(text);
    co_await engine::Delay(time);
    _tutorialMediator->HideText();
}

void TutorialStep::ShowBlackout(engine::Image& control, float scale) {
    _tutorialMediator->ShowBlackout(control, control.GetObject().Position(), scale, BlackoutShowTime);
}

void TutorialStep::Spotlight(engine::Image& control, float scale) {
    ShowBlackout(control, scale);
    _tutorialMediator->ShowHand(control.GetObject());
}

void TutorialStep::EndSpotlight() {
    _tutorialMediator->HideHand();
    _tutorialMediator->HideBlackout();
}

void TutorialStep::SendTutorialEvent(std::string name) {
    _messenger.Pub(EventAnalyticStruct{.EventType = EventAnalyticType::TutorialEvent, .TutorialName = std::move(name)});
}

}  // namespace game
