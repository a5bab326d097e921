/*
 * Runs the settings panel, its on/off rows and the question asked before leaving a battle. A press
 * on a row changes its look and travels through OnClickPlank to the setting service, which stores
 * it. The panel pauses the game when shown and resumes it when hidden. Construct has to run before
 * the panel is shown, hidden or opened by its button, since all of these use the service.
 */
#include "game/windows/settings/setting_mediator.hpp"

#include "engine/core/lookup.hpp"
#include "engine/ui/button.hpp"
#include "game/services/setting_service.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {

void SettingPlank::Init() {
    // The visible button stands for the current state, so pressing the on button switches the
    // setting off.
    _onButton->OnClick.Add(this, [this] { Switch(false); });
    _offButton->OnClick.Add(this, [this] { Switch(true); });
}

void SettingPlank::LoadSave(const engine::OrderedMap<SettingType, bool>& settings) {
    // Goes straight to ShowState and not through Switch, so loading raises no event and writes
    // nothing back.
    ShowState(engine::At(settings, _type));
}

void SettingPlank::Switch(bool on) {
    ShowState(on);
    OnClickPlank(_type, on);
}

void SettingPlank::ShowState(bool on) {
    _onButton->GetObject().SetActive(on);
    _offButton->GetObject().SetActive(!on);
}

void SettingPlankSaver::LoadSave(SettingService& settingService) {
    for (const auto& plank : _settingPlanks) {
        // The handler keeps a reference to the service, which therefore has to outlive the row's
        // subscription.
        plank->OnClickPlank.Add(this, [&](SettingType type, bool on) { settingService.SetSetting(type, on); });
        plank->LoadSave(settingService.GetSettingSave());
        plank->Init();
    }
}

void ExitGamePlayPopUp::OnCreate() {
    _exitGameplayButton->OnClick.Add(this, &ExitGamePlayPopUp::Confirm);
    for (const auto& button : _closeButtons) button->OnClick.Add(this, &ExitGamePlayPopUp::Hide);
}

void ExitGamePlayPopUp::Show() {
    CanvasGroupExtension::Show(*_canvasGroup, {.Duration = _durationShow});
}

void ExitGamePlayPopUp::Hide() {
    CanvasGroupExtension::Hide(*_canvasGroup);
}

void ExitGamePlayPopUp::Confirm() {
    Hide();
    OnExitToMenu();
}

void SettingMediator::OnCreate() {
    // Opened together with the spell book, whichever closed first would end the other's pause.
    _burgerButton->OnClick.Add(this, [this] {
        if (!_settingService->IsPaused()) Show();
    });
    for (const auto& button : _exitButtons) button->OnClick.Add(this, &SettingMediator::Hide);
    _leaveButton->OnClick.Add(&*_exitGamePlayPop, &ExitGamePlayPopUp::Show);
    _exitGamePlayPop->OnExitToMenu.Add(this, &SettingMediator::LeaveBattle);
}

void SettingMediator::Construct(SettingService& settingService) {
    _settingService = settingService;
    _settingPlankSaver->LoadSave(settingService);
}

void SettingMediator::Show() {
    Mediator::Show();
    // Entry 0 is the battle content and entry 1 the menu content; at() throws if the list is too
    // short.
    CanvasGroupExtension::Show(*_menuCanvasGroups.at(_isInGameplay ? 0 : 1), {.Duration = _durationShow});
    _leaveButton->GetObject().SetActive(_isInGameplay);
    _settingService->SetPauseGame(true);
}

void SettingMediator::Hide() {
    // The question goes away with the panel, so it cannot stay open over a running game.
    _exitGamePlayPop->Hide();
    CanvasGroupExtension::Hide(CanvasGroup(), {.Duration = _durationShow});
    // Hides the contents of both modes, because the mode may have changed since the panel was
    // opened.
    for (const auto& content : _menuCanvasGroups) CanvasGroupExtension::Hide(*content, {.Duration = _durationShow});
    _settingService->SetPauseGame(false);
}

void SettingMediator::ShowOpenSettingsButton() {
    _burgerButton->GetObject().SetActive(true);
}

void SettingMediator::HideOpenSettingsButton() {
    _burgerButton->GetObject().SetActive(false);
}

void SettingMediator::LeaveBattle() {
    // Closes the panel and ends the pause before the service is told to exit.
    Hide();
    _settingService->ExitMenu();
}

}  // namespace game
