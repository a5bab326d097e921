#pragma once

#include <functional>

#include "game/data/enums.hpp"
#include "game/tutorial/steps/tutorial_step.hpp"

// The lessons of the menu. A class's name is its key in the save.

namespace game {

class LevelPreviewMediator;
class MenuTabsMediator;
class PlayerUpgradeMediator;
class SettingMediator;
class ShopMediator;
class SpellUpgradeMediator;

// A step that locks the menu and leads the player through it.
class MenuStep : public TutorialStep {
public:
    // The first one after completion also sends the step's closing analytics name.
    void Dispose() final;

protected:
    using TutorialStep::TutorialStep;
    ~MenuStep() = default;

    // Finds the menu's windows, locks the tabs and hides the settings button.
    engine::Routine PrepareStartTutorial();
    // Gives the whole menu back.
    virtual void ClearLocked();

    // Unlocks this tab alone until it is tapped.
    engine::Routine ShowTab(WindowType type, bool withBlackout = false);
    // The spotlight stays until the step is stopped.
    engine::Routine ShowPlayButton();
    // Lets a page come in, with nothing on it to be tapped meanwhile.
    engine::Routine WaitForPage(engine::Seconds time);
    void Complete(std::string closingName);

    engine::Ref<MenuTabsMediator> _menuTabsMediator;
    engine::Ref<LevelPreviewMediator> _levelPreviewMediator;

private:
    engine::Ref<SettingMediator> _settingMediator;
    std::string _closingName;
};

// After the first battle: one level of each stat, and back to Play.
class TutorialMetaStep_2 final : public MenuStep {
public:
    explicit TutorialMetaStep_2(const StepServices& services) : MenuStep("TutorialMetaStep_2", services) {}

private:
    engine::Routine TutorialRoutine() override;
    engine::Routine ShowPlayerUpgrade();
    engine::Routine ShowAttackUpgrade();
    engine::Routine ShowHpUpgrade();
    engine::Routine ShowManaRegenUpgrade();
    engine::Routine ShowSelectLevel();
    // Without a hint, the one before stays.
    engine::Routine ShowStatUpgrade(StatType stat, std::string hint = {});
    void SetStatsInteractable(bool interactable);

    engine::Ref<PlayerUpgradeMediator> _playerUpgradeMediator;
};

// After the second battle: the healing recipe in the shop, and its spell's page.
class TutorialMetaStep_4 final : public MenuStep {
public:
    explicit TutorialMetaStep_4(const StepServices& services) : MenuStep("TutorialMetaStep_4", services) {}

private:
    engine::Routine TutorialRoutine() override;
    engine::Routine ShowShop();
    engine::Routine ShowRecipe();
    engine::Routine ShowSpellUpgrade();
    engine::Routine ShowSpellHealPlank();
    engine::Routine ShowSpellInfo();
    void ClearLocked() override;

    engine::Ref<ShopMediator> _shopMediator;
    engine::Ref<SpellUpgradeMediator> _spellUpgradeMediator;
};

// Sends a player who has lost the first battle straight back into it.
class TutorialHelperHelpCompleteFirstTutorial final : public MenuStep {
public:
    TutorialHelperHelpCompleteFirstTutorial(const StepServices& services, std::function<bool()> isFirstBattleDone)
        : MenuStep("TutorialHelperHelpCompleteFirstTutorial", services),
          _checkTutorialFirstCompleteAction(std::move(isFirstBattleDone)) {}

private:
    engine::Routine TutorialRoutine() override;

    std::function<bool()> _checkTutorialFirstCompleteAction;
};

}  // namespace game
