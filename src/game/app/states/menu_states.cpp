/*
 * Runs the main menu, and the first start that passes behind it. PrepareMenu loads the scene and
 * gets the windows for both states. MenuState shows the tabs and the level preview, connects the
 * windows' events to its own methods and then lifts the curtain; from there a tapped tab leads to
 * ShowPage, a page's badge is passed on to the tabs, and Play completes the state.
 * TutorialGameStartState completes as soon as PrepareMenu is done.
 */
#include "game/app/states/menu_states.hpp"

#include "game/data/game_const.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "game/windows/levels/level_preview_mediator.hpp"
#include "game/windows/levels/pvp_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/stats/player_upgrade_mediator.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"

namespace game {
namespace {

using engine::Task;

// Loads the menu's scene and gets its windows; those that are new are hidden.
Task<MenuWindows> PrepareMenu(ServiceLocator& services) {
    co_await services.Get<AssetProvider>().LoadSceneSingle(GameConst::MainScene);

    auto& factory = services.Get<MediatorFactory>();
    MenuWindows menu;
    menu.Tabs = co_await factory.Get<MenuTabsMediator>(DoOnGet::Hide);
    // The shop, the player upgrades and the PvP page are kept only in this list, since the state
    // needs nothing from them but their badge event. The spell page is kept twice, because
    // MenuState also calls it by its own type.
    menu.NotificationUsers.push_back(co_await factory.Get<ShopMediator>(DoOnGet::Hide));
    menu.Spells = co_await factory.Get<SpellUpgradeMediator>(DoOnGet::Hide);
    menu.NotificationUsers.push_back(menu.Spells);
    menu.LevelPreview = co_await factory.Get<LevelPreviewMediator>(DoOnGet::Hide);
    menu.NotificationUsers.push_back(co_await factory.Get<PlayerUpgradeMediator>(DoOnGet::Hide));
    menu.NotificationUsers.push_back(co_await factory.Get<PvpMediator>(DoOnGet::Hide));
    menu.Settings = co_await factory.Get<SettingMediator>(DoOnGet::Hide);
    co_return menu;
}

}  // namespace

MenuState::MenuState(engine::Context& context, ServiceLocator& services, CurrencyMediator& currencyMediator)
    : GameState(context, services), _currencyMediator(currencyMediator) {}

Task<> MenuState::Enter() {
    _windows = co_await PrepareMenu(_services);
    co_await _mediatorFactory.Show<MenuTabsMediator>();
    co_await _mediatorFactory.Show<LevelPreviewMediator>();

    _windows.Tabs->OnClickShrinkButton.Add(this, &MenuState::ClickShrinkButton);
    _windows.LevelPreview->OnClickPlayButton.Add(this, &MenuState::CompleteMenuState);
    // These handlers must be connected before CheckFromNewSpellOnStart below, or the badge that it
    // asks for would reach nobody.
    for (const auto& page : _windows.NotificationUsers) {
        page->OnUpdateNotification.Add(this, &MenuState::UpdateNotificationShrinkButton);
    }
    // A spell that was won in battle was announced while nobody listened.
    _windows.Spells->CheckFromNewSpellOnStart();

    // The curtain lifts only once the pages are shown and their handlers connected, so the
    // player's first tap is already heard. The tutorial starts last, on a menu that can be seen.
    _services.Get<LoadingCurtain>().Hide();
    _currencyMediator->ExitBattle();
    _windows.Settings->SetInMenu();
    _services.Get<TutorialHub>().TryStartMetaSteps();
}

void MenuState::OnExit() {
    // An arrow that is still going down would select another location under the starting battle.
    _windows.LevelPreview->Hide();
    // Enter adds these handlers on every entry, so each exit has to take them off again.
    _windows.Tabs->OnClickShrinkButton.RemoveAll(this);
    _windows.LevelPreview->OnClickPlayButton.RemoveAll(this);
    for (const auto& page : _windows.NotificationUsers) page->OnUpdateNotification.RemoveAll(this);
}

// An event handler is a plain function and cannot wait for a window, so the page opens in a task
// of its own and this returns at once.
void MenuState::ClickShrinkButton(WindowType type) {
    _context.Use<engine::Scheduler>().Start(*this, ShowPage(type));
}

// Only shows the page that was asked for; hiding the one before it is not done here. A type
// without a case, and so without a page in the menu, is ignored.
Task<> MenuState::ShowPage(WindowType type) {
    switch (type) {
        case WindowType::SelectLevel: co_await _mediatorFactory.Show<LevelPreviewMediator>(); break;
        case WindowType::Shop: co_await _mediatorFactory.Show<ShopMediator>(); break;
        case WindowType::SpellUpgrade: co_await _mediatorFactory.Show<SpellUpgradeMediator>(); break;
        case WindowType::PlayerUpgrade: co_await _mediatorFactory.Show<PlayerUpgradeMediator>(); break;
        case WindowType::PvpGame: co_await _mediatorFactory.Show<PvpMediator>(); break;
        default: break;
    }
}

// The tabs and the settings go as soon as Play is pressed, and the level preview follows in
// OnExit. SetComplete merely raises a flag, so the state is still in place when this returns.
void MenuState::CompleteMenuState() {
    _windows.Tabs->Hide();
    _windows.Settings->Hide();
    SetComplete();
}

// The page names the tab by its own window type, which is passed on unchanged; `show` false takes
// the badge away.
void MenuState::UpdateNotificationShrinkButton(WindowType type, bool show) {
    _windows.Tabs->UpdateNotificationShrinkButton(type, show);
}

// The windows that PrepareMenu returns are dropped, since nothing is shown or connected here. The
// curtain is left up on purpose of the order: BattleState shows it again and hides it once the
// battle is ready.
Task<> TutorialGameStartState::Enter() {
    _services.Get<LoadingCurtain>().Show();
    co_await PrepareMenu(_services);
    SetComplete();
}

}  // namespace game
