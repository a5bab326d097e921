#pragma once

#include <vector>

#include "game/app/states/game_state.hpp"
#include "game/data/enums.hpp"

namespace game {

class CurrencyMediator;
class INotificationUser;
class LevelPreviewMediator;
class MenuTabsMediator;
class SettingMediator;
class SpellUpgradeMediator;

// The windows of the menu that its state talks to.
struct MenuWindows {
    engine::Ref<MenuTabsMediator> Tabs;
    engine::Ref<SpellUpgradeMediator> Spells;
    engine::Ref<LevelPreviewMediator> LevelPreview;
    engine::Ref<SettingMediator> Settings;
    // The pages that can ask for a badge on their tab.
    std::vector<engine::Ref<INotificationUser>> NotificationUsers;
};

// The main menu. It shows the page of each tab that is tapped, and is complete when Play is pressed.
class MenuState final : public GameState {
public:
    MenuState(engine::Context& context, ServiceLocator& services, CurrencyMediator& currencyMediator);

    void OnExit() override;

private:
    engine::Task<> Enter() override;
    const char* FailureHeading() const override { return "The menu could not open"; }
    void ClickShrinkButton(WindowType type);
    engine::Task<> ShowPage(WindowType type);
    void CompleteMenuState();
    void UpdateNotificationShrinkButton(WindowType type, bool show);

    engine::Ref<CurrencyMediator> _currencyMediator;
    MenuWindows _windows;
};

// The very first start: it prepares the menu behind the curtain, and goes straight on to the battle.
class TutorialGameStartState final : public GameState {
public:
    using GameState::GameState;

private:
    engine::Task<> Enter() override;
    const char* FailureHeading() const override { return "The menu could not open"; }
};

}  // namespace game
