#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "game/data/enums.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Button;
}

namespace game {

class SettingService;
class SimpleButton;

// The addresses of the legal pages, for a release that needs them.
struct UrlSettings {
    std::string PrivacyPolicy;
    std::string Terms;
};
BOOST_DESCRIBE_STRUCT(UrlSettings, (), (PrivacyPolicy, Terms))

// One on/off row. Its switch is two buttons, of which the one for the current state is active.
class SettingPlank : public engine::Component {
public:
    // With the new state.
    engine::Event<SettingType, bool> OnClickPlank;

    // Starts listening to the switch.
    void Init();
    void LoadSave(const engine::OrderedMap<SettingType, bool>& settings);

private:
    void Switch(bool on);
    void ShowState(bool on);

    SettingType _type{};
    engine::Ref<engine::Button> _onButton;
    engine::Ref<engine::Button> _offButton;

    ENGINE_FIELDS(SettingPlank, engine::Component, _type, _onButton, _offButton);
};

// Connects the rows to the stored settings.
class SettingPlankSaver : public engine::Component {
public:
    void LoadSave(SettingService& settingService);

private:
    std::vector<engine::Ref<SettingPlank>> _settingPlanks;

    ENGINE_FIELDS(SettingPlankSaver, engine::Component, _settingPlanks);
};

// Asks whether the player does want to leave the battle.
class ExitGamePlayPopUp : public engine::Component {
public:
    engine::Event<> OnExitToMenu;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void Confirm();

    std::vector<engine::Ref<SimpleButton>> _closeButtons;
    engine::Ref<SimpleButton> _exitGameplayButton;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _durationShow = 0.25f;

    ENGINE_FIELDS(ExitGamePlayPopUp, engine::Component, _closeButtons, _exitGameplayButton, _canvasGroup,
                  _durationShow);
};

// The settings button and the panel that it opens. The game is paused while the panel is open. The
// window's canvas group is the panel's: the button lies outside it and stays on the screen.
class SettingMediator : public Mediator {
public:
    void Construct(SettingService& settingService);
    void Show() override;
    // Also ends a pause that the panel did not begin.
    void Hide() override;

    // Whether the panel offers to leave the battle, from its next opening on.
    void SetInGameplay() { _isInGameplay = true; }
    void SetInMenu() { _isInGameplay = false; }
    // These show and hide the button only: an open panel stays open, and the game paused.
    void ShowOpenSettingsButton();
    void HideOpenSettingsButton();

private:
    void OnCreate() override;
    void LeaveBattle();

    engine::Ref<SimpleButton> _burgerButton;
    // The panel's content in a battle, then that in the menu.
    std::vector<engine::Ref<engine::CanvasGroup>> _menuCanvasGroups;
    engine::Ref<SettingPlankSaver> _settingPlankSaver;
    engine::Ref<SimpleButton> _leaveButton;
    // These close the panel.
    std::vector<engine::Ref<SimpleButton>> _exitButtons;
    engine::Ref<ExitGamePlayPopUp> _exitGamePlayPop;
    float _durationShow = 0.25f;

    bool _isInGameplay = false;
    engine::Ref<SettingService> _settingService;

    ENGINE_FIELDS(SettingMediator, Mediator, _burgerButton, _menuCanvasGroups, _settingPlankSaver, _leaveButton,
                  _exitButtons, _exitGamePlayPop, _durationShow);
};

}  // namespace game
