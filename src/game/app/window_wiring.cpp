/*
 * Registers the Construct method of each mediator listed below with the factory it is given. It
 * only passes pointers to member functions, so no mediator is created and no service is looked up
 * in this function itself. Naming such a pointer needs the full class, which is why the mediator
 * headers are included here while the header gets by with a forward declaration of the factory.
 */
#include "game/app/window_wiring.hpp"

#include "game/battle/cheat_service.hpp"
#include "game/battle/preview/dummy_game_play_service.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/notification_service.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/services/setting_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/chest/loot_box_mediator.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/developer/cheat_mediator.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "game/windows/levels/level_preview_mediator.hpp"
#include "game/windows/levels/pvp_mediator.hpp"
#include "game/windows/levels/select_level_mediator.hpp"
#include "game/windows/result/finish_level_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/stats/player_upgrade_mediator.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"

namespace game {

void WireWindows(MediatorFactory& factory) {
    // The type of a pointer to a member function carries both its class and its parameter types,
    // so the call needs no template arguments. A further window whose Construct is to be
    // registered here needs its header above and a line in this list.
    factory.Inject(&CurrencyMediator::Construct);
    factory.Inject(&MenuTabsMediator::Construct);
    factory.Inject(&SelectLevelMediator::Construct);
    factory.Inject(&PvpMediator::Construct);
    factory.Inject(&LevelPreviewMediator::Construct);
    factory.Inject(&SpellUpgradeMediator::Construct);
    factory.Inject(&PlayerUpgradeMediator::Construct);
    factory.Inject(&ShopMediator::Construct);
    factory.Inject(&LootBoxMediator::Construct);
    factory.Inject(&CheatMediator::Construct);
    factory.Inject(&SettingMediator::Construct);
    factory.Inject(&BattleMediator::Construct);
    factory.Inject(&FinishLevelMediator::Construct);
}

}  // namespace game
