/*
 * Leads the player through the menu by locking it and then opening one control at a time.
 * PrepareStartTutorial has to run first, because it fetches the mediators that the later steps use
 * without a check. A typical step subscribes a Cue to a control's click event, points the hand at
 * the control, waits for the click and closes the way again. Complete marks the lesson as done but
 * keeps its closing analytics name, which goes out when the step is next disposed. ClearLocked
 * undoes the locks and may run at any time, even on a step that never started.
 */
#include "game/tutorial/steps/meta_steps.hpp"

#include "engine/ui/button.hpp"
#include "game/data/game_const.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "game/windows/levels/level_preview_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/spells/spell_upgrade_view.hpp"
#include "game/windows/stats/player_upgrade_mediator.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Delay;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;

constexpr char StatsHint[] = "You can become stronger by upgrading the mage's basic stats";
constexpr char MoreStatsHint[] = "Excellent! Upgrade the rest of the stats! We point to HP and Mana regen!";
constexpr char StrongerHint[] = "Great! You've become stronger!";
constexpr char ShopHint[] = "You can get new spells by purchasing them in the store";
constexpr char SpellHint[] = "Here you can see the whole spell. Let's see the new spell";
constexpr char BackToBattleHint[] = "Now level up and go back into battle";

constexpr float TabScale = 1;
constexpr float RecipeScale = 1.5f;
constexpr float PlayScale = 2.1f;

}  // namespace

// Dispose is final, so a derived step adds its own clean-up by overriding ClearLocked, which is
// called virtually here. The exchange empties the name as it is sent: after
// Complete("MetaUpgradePlayButton") the first Dispose sends that name and a second one sends
// nothing.
void MenuStep::Dispose() {
    ClearLocked();
    if (!_closingName.empty()) SendTutorialEvent(std::exchange(_closingName, {}));
}

// Each mediator is stored as soon as it arrives. If the step is stopped between two awaits, the
// later refs are still empty, which is why ClearLocked tests them one by one.
Routine MenuStep::PrepareStartTutorial() {
    _settingMediator = co_await _mediatorFactory.Get<SettingMediator>(DoOnGet::Hide);
    _menuTabsMediator = co_await _mediatorFactory.Get<MenuTabsMediator>(DoOnGet::Hide);
    _levelPreviewMediator = co_await _mediatorFactory.Get<LevelPreviewMediator>(DoOnGet::Hide);
    _tutorialMediator->Show();
    _tutorialMediator->KeepClearOfCurrencyBar();
    _menuTabsMediator->LockedAllButtons();
    // A panel opened as the lesson began would lie under it, out of reach.
    _settingMediator->Hide();
    _settingMediator->HideOpenSettingsButton();
}

void MenuStep::ClearLocked() {
    // The base version is named explicitly. A plain Dispose() would reach MenuStep::Dispose, which
    // calls ClearLocked again, and the two would recurse without end.
    TutorialStep::Dispose();
    // The refs stay set after a run, so disposing this step unlocks the menu even when another
    // step is leading. The hub stops all steps before it starts one, which keeps a new lesson's
    // locks from being undone.
    if (_settingMediator) _settingMediator->ShowOpenSettingsButton();
    if (_menuTabsMediator) _menuTabsMediator->UnLockedAllButtons();
    if (_levelPreviewMediator) {
        _levelPreviewMediator->ActivatePlayButton(true);
        _levelPreviewMediator->ActivateArrows(true);
    }
}

Routine MenuStep::ShowTab(WindowType type, bool withBlackout) {
    co_await WaitForPage(0.1s);
    const Ref<ShrinkButton> tab = _menuTabsMediator->UnLockedButton(type);
    Cue click;
    // The event belongs to the tabs as a whole and the cue ignores its arguments. Only the locks
    // on the other tabs make this click mean the wanted one. Listening begins before the blocker
    // goes, so the first possible tap is heard.
    click.Listen(_menuTabsMediator->OnClickShrinkButton);
    co_await WaitForPage(0.1s);

    engine::Image& image = tab->Button().TargetImage();
    _tutorialMediator->ShowHand(image.GetObject());
    if (withBlackout) ShowBlackout(image, TabScale);
    co_await click.Wait();
    _menuTabsMediator->LockedAllButtons();
    EndSpotlight();
}

// Does not wait for the tap, so the caller completes its lesson while the spotlight is still up.
Routine MenuStep::ShowPlayButton() {
    co_await WaitForPage(0.3s);
    Spotlight(_levelPreviewMediator->GetPlayButton().Button().TargetImage(), PlayScale);
}

Routine MenuStep::WaitForPage(engine::Seconds time) {
    _tutorialMediator->ShowBlocker();
    co_await Delay(time);
    _tutorialMediator->HideBlocker();
}

// The name is stored before the event is raised, so a listener that disposes the step at once
// would still find it.
void MenuStep::Complete(std::string closingName) {
    _closingName = std::move(closingName);
    OnComplete(*this);
}

Routine TutorialMetaStep_2::TutorialRoutine() {
    co_await PrepareStartTutorial();
    _playerUpgradeMediator = co_await _mediatorFactory.Get<PlayerUpgradeMediator>(DoOnGet::Hide);
    _levelPreviewMediator->ActivatePlayButton(false);
    _levelPreviewMediator->ActivateArrows(false);
    co_await NextFrame();

    co_await ShowPlayerUpgrade();
    co_await ShowAttackUpgrade();
    co_await ShowHpUpgrade();
    co_await ShowManaRegenUpgrade();
    co_await ShowSelectLevel();
    co_await ShowPlayButton();
    Complete("MetaUpgradePlayButton");
}

Routine TutorialMetaStep_2::ShowPlayerUpgrade() {
    co_await ShowTab(WindowType::PlayerUpgrade);
    SendTutorialEvent("MetaUpgradeGoToUpgradeLobby");
}

Routine TutorialMetaStep_2::ShowAttackUpgrade() {
    co_await ShowStatUpgrade(StatType::Damage, StatsHint);
    SendTutorialEvent("MetaUpgradeFirstUpgrade");
    _tutorialMediator->HideText();
}

Routine TutorialMetaStep_2::ShowHpUpgrade() {
    co_await ShowStatUpgrade(StatType::HealthPoints, MoreStatsHint);
    SendTutorialEvent("MetaUpgradeSecondUpgrade");
}

// Passes no hint, so the text carries over: MoreStatsHint comes up for HealthPoints, stays through
// ManaRegen and is then replaced by StrongerHint, which ShowSelectLevel hides.
Routine TutorialMetaStep_2::ShowManaRegenUpgrade() {
    co_await ShowStatUpgrade(StatType::ManaRegen);
    SendTutorialEvent("MetaUpgradeThirdUpgrade");
    _tutorialMediator->ShowUpperText(StrongerHint);
}

Routine TutorialMetaStep_2::ShowSelectLevel() {
    // Each ShowStatUpgrade leaves only one buy button on, and ClearLocked does not touch them, so
    // this line gives them all back.
    SetStatsInteractable(true);
    co_await ShowTab(WindowType::SelectLevel);
    SendTutorialEvent("MetaUpgradeGotToMain");
    _tutorialMediator->HideText();
}

// Turns off every buy button and then turns on the one for this stat, so the click can only come
// from there. The cue listens before the button is enabled, so no purchase is missed.
Routine TutorialMetaStep_2::ShowStatUpgrade(StatType stat, std::string hint) {
    SetStatsInteractable(false);
    co_await Delay(0.1s);
    const Ref<PlayerUpgradePlankView> plank = _playerUpgradeMediator->GetUpgradePlank(stat);
    Cue click;
    click.Listen(plank->OnClickPlank);
    plank->BuyButton().SetInteractable(true);
    co_await Delay(0.1s);

    if (!hint.empty()) _tutorialMediator->ShowUpperText(hint);
    _tutorialMediator->ShowHand(plank->BuyButton().GetObject());
    co_await click.Wait();
    _tutorialMediator->HideHand();
}

void TutorialMetaStep_2::SetStatsInteractable(bool interactable) {
    for (const auto& plank : _playerUpgradeMediator->GetUpgradePlanks()) {
        plank->BuyButton().SetInteractable(interactable);
    }
}

Routine TutorialMetaStep_4::TutorialRoutine() {
    co_await PrepareStartTutorial();
    _shopMediator = co_await _mediatorFactory.Get<ShopMediator>(DoOnGet::Hide);
    _spellUpgradeMediator = co_await _mediatorFactory.Get<SpellUpgradeMediator>(DoOnGet::Hide);
    _shopMediator->LockedScroll();
    _spellUpgradeMediator->LockedScroll();
    _levelPreviewMediator->ActivatePlayButton(false);
    co_await NextFrame();

    co_await ShowShop();
    co_await ShowRecipe();
    co_await ShowSpellUpgrade();
    co_await ShowSpellHealPlank();
    co_await ShowSpellInfo();
    Complete("MetaShopPlayButton");
    // The lesson ends on a timed text, not a tap, so the menu is given back here. Calling
    // ClearLocked rather than Dispose leaves the closing name unsent until the hub stops the step.
    ClearLocked();
}

Routine TutorialMetaStep_4::ShowShop() {
    co_await ShowTab(WindowType::Shop, /*withBlackout=*/true);
    SendTutorialEvent("MetaShopOpenShop");
}

// Leaving early skips only the purchase; the script still goes on to the spell pages.
Routine TutorialMetaStep_4::ShowRecipe() {
    const Ref<CurrencyElementPlankView> plank = _shopMediator->GetRecipePlank(GameConst::ShopLessonRecipe);
    // It may have been bought on an earlier visit, or the coins spent.
    if (!plank->BuyButton().Button().Interactable()) co_return;

    Cue click;
    click.Listen(plank->OnBuyCurrency);
    ShowBlackout(plank->BGIcon(), RecipeScale);
    co_await Delay(0.3s);

    _tutorialMediator->ShowHand(plank->BuyButton().GetObject());
    _tutorialMediator->ShowUpperText(ShopHint);
    co_await click.Wait();
    SendTutorialEvent("MetaShopBuyHeal");
    EndSpotlight();
    _tutorialMediator->HideText();
}

Routine TutorialMetaStep_4::ShowSpellUpgrade() {
    // Without the blackout a chest could be bought, and open under the next spotlight.
    co_await ShowTab(WindowType::SpellUpgrade, /*withBlackout=*/true);
    SendTutorialEvent("MetaShopGoToSpellBook");
}

Routine TutorialMetaStep_4::ShowSpellHealPlank() {
    co_await WaitForPage(0.35s);
    const Ref<SpellUpgradePlankView> plank = _spellUpgradeMediator->GetSpellUpgradePlank(GameConst::ShopLessonSpell);
    Cue click;
    click.Listen(plank->OnClickPlank);
    _tutorialMediator->ShowUpperText(SpellHint);
    Spotlight(plank->BgImage());
    co_await click.Wait();
    SendTutorialEvent("MetaShopGoToSpellInfo");
    EndSpotlight();
    _tutorialMediator->HideText();
}

// Runs on time alone, about 5.1 s in all (0.1 + 3 + 2). The last hint is not hidden here; the
// ClearLocked that follows in TutorialRoutine takes it down.
Routine TutorialMetaStep_4::ShowSpellInfo() {
    co_await Delay(0.1s);
    _tutorialMediator->ShowUpperText(SpellHint);
    co_await Delay(3s);
    _tutorialMediator->ShowUpperText(BackToBattleHint);
    co_await Delay(2s);
}

// Runs at the end of the script and again when the hub stops the step, so everything in it must
// bear repeating.
void TutorialMetaStep_4::ClearLocked() {
    MenuStep::ClearLocked();
    if (_shopMediator) _shopMediator->UnlockedScroll();
    if (_spellUpgradeMediator) _spellUpgradeMediator->UnlockedScroll();
}

// When the first battle is done it completes without touching the menu, since the hub may start
// TutorialMetaStep_2 in the same call. Otherwise it points at Play and ends without OnComplete, so
// it returns on each menu visit until that battle is done.
Routine TutorialHelperHelpCompleteFirstTutorial::TutorialRoutine() {
    if (_checkTutorialFirstCompleteAction()) {
        co_await NextFrame();
        OnComplete(*this);
        co_return;
    }
    co_await PrepareStartTutorial();
    _levelPreviewMediator->ActivateArrows(false);
    co_await NextFrame();
    co_await ShowPlayButton();
}

}  // namespace game
