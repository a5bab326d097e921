/*
 * Builds the two kinds of simulation, the real battle and the preview, and drives them. Both
 * factories start from the same private constructor, which gives the system list the aspect, the
 * level and the services they have in common; each then adds its own systems in running order and
 * ends with Init. After that the caller drives the world through Run, and the destructor closes
 * the system list.
 */
#include "game/battle/battle_world.hpp"

#include <stdexcept>

#include "game/battle/boon_tutorial.hpp"
#include "game/battle/cheat_service.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/spell_service.hpp"
#include "game/battle/systems/boons.hpp"
#include "game/battle/systems/bridges.hpp"
#include "game/battle/systems/casting.hpp"
#include "game/battle/systems/ending.hpp"
#include "game/battle/systems/hit_reactions.hpp"
#include "game/battle/systems/mana.hpp"
#include "game/battle/systems/modules.hpp"
#include "game/battle/systems/spawning.hpp"
#include "game/battle/systems/states.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/services/screen/shake_camera_service.hpp"
#include "game/services/vibration_handler.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/fly_item_service.hpp"

namespace game {
namespace {

// The types are spelled out by the caller, and the pack unfolds into a single call: HandOver<A, B>
// becomes systems.AddServices(locator.Get<A>(), locator.Get<B>()).
template <class... Services>
void HandOver(const ServiceLocator& locator, engine::SystemList& systems) {
    systems.AddServices(locator.Get<Services>()...);
}

}  // namespace

// Members are destroyed in reverse order of declaration, so _systems goes before _aspect, and the
// aspect handed over here by reference is still there while the list is torn down.
BattleWorld::BattleWorld(engine::Context& context, ServiceLocator& locator, Level& level)
    : _level(level), _aspect(std::make_unique<GameAspect>()), _systems(context) {
    _systems.AddServices(*_aspect, level);
    HandOver<AssetProvider, StaticData, Messenger, LevelService, FlyItemService, PurchaseService, PlayerUpgradeService,
             CurrencyService, SoundService, ShakeCameraService, VibrationHandler>(locator, _systems);
}

BattleWorld::~BattleWorld() {
    // Called in the body, while every member is still alive. It also runs when Init throws in a
    // factory, since the unique_ptr there already owns the world.
    _systems.Destroy();
}

// The order is the design. A state asked for before SwitchStateSystem is seen in the next run, one asked
// for after it a run later. A cast is released, aimed and launched in one run, and whatever arrives in a
// run is applied and shown in it.
std::unique_ptr<BattleWorld> BattleWorld::CreateBattle(engine::Context& context, ServiceLocator& locator, Level& level,
                                                       engine::Ref<IBoonTutorial> tutorial, bool autoAttack) {
    // The constructor is private, so std::make_unique could not call it; a static member can.
    std::unique_ptr<BattleWorld> world(new BattleWorld(context, locator, level));
    // Fetched once by reference, because the same three objects are hooked in twice below, for the
    // start and for the end of the battle.
    auto& spells = locator.Get<SpellService>();
    auto& cheats = locator.Get<CheatService>();
    auto& touchInput = locator.Get<TouchInputService>();
    HandOver<SpellService, DebugAspect, AdaptiveScreenService>(locator, world->_systems);
    // Must come before the chain below, which hands over the member; the parameter is empty from
    // here on.
    world->_tutorial = std::move(tutorial);
    // Init closes the chain because it has to find every service, hook and system in place.
    world->_systems.AddServices(world->_tutorial)
        .Add<InitPlayerSystem>(/*isDummy=*/false, autoAttack)
        .AddInitHook(spells)
        .AddInitHook(cheats)
        .AddInitHook(touchInput)
        .Add<RegisterPlayerBoonSystem>()
        .Add<RegisterSpellMessageSystem>()
        .Add<RegisterOtherMessagesSystem>()
        .AddModule(LevelProgressModule{})
        .AddModule(EnemyReactionsModule{})
        .AddModule(EnemyStateModule{})
        .AddModule(PlayerStateModule{autoAttack})
        .Add<SwitchStateSystem>()
        .Add<SelectSpellTargetsSystem>()
        .Add<CastSpellSystem>()
        .AddModule(EffectTimersModule{})
        .AddModule(SpawnAndMoveSpellsModule{})
        .Add<ManaRegenSystem>()
        .Add<ManaChangeSystem>()
        .AddModule(ApplyEffectsModule{})
        .Add<SpellReactionSystem>()
        .Add<DamageTextMoveSystem>()
        .Add<WinSystem>()
        .Add<LooseSystem>()
        .Add<MessagesDelSystem>()
        .AddDestroyHook(touchInput)
        .AddDestroyHook(spells)
        .AddDestroyHook(cheats)
        .Init();
    return world;
}

// Unlike the battle, this adds no hooks, so the spell, cheat and touch input services are not tied
// to a preview. It also leaves out the level progress, mana, win and loss systems, and the mage
// does not attack by himself.
std::unique_ptr<BattleWorld> BattleWorld::CreatePreview(engine::Context& context, ServiceLocator& locator,
                                                        Level& level) {
    std::unique_ptr<BattleWorld> world(new BattleWorld(context, locator, level));
    world->_systems.Add<InitPlayerSystem>(/*isDummy=*/true, /*isAutoAttack=*/false)
        .Add<SpawnDummyEnemySystem>()
        .Add<RegisterSpellMessageSystem>()
        .AddModule(PlayerStateModule{})
        .Add<SwitchStateSystem>()
        .Add<EnemyDummyResetHealthSystem>()
        .Add<SelectSpellTargetsSystem>()
        .Add<CastSpellSystem>()
        .AddModule(EffectTimersModule{})
        .AddModule(SpawnAndMoveSpellsModule{})
        .AddModule(ApplyEffectsModule{})
        .Add<SpellReactionSystem>()
        .Add<DamageTextMoveSystem>()
        .Add<MessagesDelSystem>()
        .Init();
    return world;
}

void BattleWorld::Run() {
    // Checked before any system runs, so that none of them works on a level that is gone.
    if (!_level) throw std::logic_error("The battle's scene has been unloaded");
    _systems.Run();
}

}  // namespace game
