/*
 * Adds the component classes of the game's windows and developer panels to the ComponentTypes that
 * the caller passes in. It keeps no state of its own, so the whole effect lies in that object.
 * Mostly a call names a mediator together with the views that belong to it, which makes a window's
 * parts easy to find and extend together.
 */
#include "game/windows/register_windows.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/fields.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/toolkit/circular_layout.hpp"
#include "game/widgets/progress_bar.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "game/windows/battle/room_progress_display.hpp"
#include "game/windows/chest/loot_box_mediator.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/developer/cheat_mediator.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "game/windows/developer/sim_debug_services.hpp"
#include "game/windows/levels/level_preview_mediator.hpp"
#include "game/windows/levels/pvp_mediator.hpp"
#include "game/windows/levels/select_level_mediator.hpp"
#include "game/windows/result/finish_level_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "game/windows/spells/spell_info_view.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/spells/spell_upgrade_view.hpp"
#include "game/windows/stats/player_upgrade_mediator.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"

namespace game {

// The grouping is for the reader: a view is a component in its own right and is named even when
// only its mediator refers to it.
void RegisterWindowsComponents(engine::ComponentTypes& types) {
    types.Add<CurrencyMediator, CurrencyView>();
    types.Add<MenuTabsMediator, ShrinkButton>();
    types.Add<SpellUpgradeMediator, SpellUpgradeView, SpellUpgradePlankView, SpellInfoView, TextView>();
    types.Add<PlayerUpgradeMediator, PlayerUpgradeView, PlayerUpgradePlankView, PlayerInfoPlankView,
              CharacterPortrait>();
    // Two separate tabs share this call; PvpMediator has no view of its own to name.
    types.Add<LevelPreviewMediator, LevelPreviewView, PvpMediator>();
    // LevelView is listed besides LocationView, which derives from it, because it is a concrete
    // component too. LevelButton belongs here although its instances are made at run time, from
    // the template that LocationView holds.
    types.Add<SelectLevelMediator, LocationView, LevelView, LevelButton>();
    types.Add<ShopMediator, LootBoxShopView, LootBoxShopPlankView, CurrencyElementView, CurrencyElementPlankView>();
    types.Add<LootBoxMediator, LootBoxOpenView, LootView>();
    types.Add<SettingMediator, SettingPlank, SettingPlankSaver, ExitGamePlayPopUp>();
    types.Add<BattleMediator, HpDisplay, ManaDisplay, PowerDisplay, ScreenDisplay, SpellDisplay, BossHpDisplay>();
    types.Add<RoomProgressDisplay, RoomIcon, BoonSelectorView, BoonPlankView>();
    types.Add<MagicRhombusHandler, MagicElementView>();
    types.Add<SpellBookHandler, SpellBookView, SpellBookPlankView>();
    types.Add<FinishLevelMediator, EndLevelView, EndLevelPlankView>();
    types.Add<CheatMediator, CheatView>();
    // Registered unconditionally, like the windows. The two Sim services derive from DebugPanel
    // and are not IMediators, so MediatorFactory cannot create or show them.
    types.Add<MageSimDebugService, SpellSimDebugService, SelectRhombusDebugService>();
}

}  // namespace game
