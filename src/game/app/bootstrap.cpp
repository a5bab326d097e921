/*
 * Start spawns the coroutine StartUp, which runs across frames: it applies the command line, fills
 * the service locator, finishes the template check and only then hands the locator to the Game.
 * The services are made in one long pass in which later ones take references to earlier ones, so
 * the order of the lines is a dependency order. A standard exception from the checks, the services
 * or the Game ends up in one handler, which puts the reason on the curtain. OnDestroy can come
 * before all this is done, so it asks the locator what is there.
 */
#include "game/app/bootstrap.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/data_error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/game.hpp"
#include "game/app/hub_check.hpp"
#include "game/app/startup_flags.hpp"
#include "game/app/template_check.hpp"
#include "game/app/window_wiring.hpp"
#include "game/battle/cheat_service.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/preview/dummy_game_play_service.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/analytic_service.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/music_service.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/notification_service.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/services/screen/shake_camera_service.hpp"
#include "game/services/setting_service.hpp"
#include "game/services/vibration_handler.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/ui_roots.hpp"
#include "game/windows/chest/loot_box_service.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "game/windows/developer/sim_debug_services.hpp"
#include "game/windows/framework/mediator_factory.hpp"

namespace game {
namespace {

constexpr int TargetFrameRate = 144;

}  // namespace

void Bootstrap::Start() {
    Spawn(StartUp());
}

void Bootstrap::OnDestroy() {
    // Start-up may not have come as far as these.
    if (_serviceLocator.Has<SpellService>()) _serviceLocator.Get<SpellService>().Dispose();
    if (_serviceLocator.Has<TutorialHub>()) _serviceLocator.Get<TutorialHub>().Dispose();
}

engine::Task<> Bootstrap::StartUp() {
    while (!Use<engine::Attribution>().IsInitialized()) co_await engine::NextFrame();

    Use<engine::Clock>().SetTargetFrameRate(TargetFrameRate);
    // This object owns the locator, so a scene load that destroyed it would take the services down
    // too.
    Use<engine::Scenes>().KeepAcrossLoads(GetObject());
    _loadingCurtain->Show();
    // Must come before RegisterServices and Game::Initialize, which are given the switches that
    // this may change.
    ApplyCommandLine();
    auto& host = Use<engine::Host>();
    // Paired with SetLoading(false) both at the end of the block below and in its handler, so that
    // a failure does not leave the host in its loading state.
    host.SetLoading(true);
    try {
        // The process may have begun it before it opened its window.
        TemplateCheck* check = GetContext().Find<TemplateCheck>();
        // A check that is already under way is reused only if it reads the same table; with none,
        // or one for another path, this object makes and owns its own. Either way `check` points
        // at the one that must be finished below.
        if (!check || check->Hub() != _prefabHub) {
            _templateCheck = std::make_unique<TemplateCheck>(GetContext(), _prefabHub);
            check = _templateCheck.get();
        }
        co_await RegisterServices();
        co_await engine::NextFrame();
        // Before any state could build a template that the check would refuse, or play begins.
        check->Finish();
        // Frees only a check made here; one found in the context is left alone. `check` may dangle
        // from here on.
        _templateCheck.reset();
        co_await _game->Initialize(_serviceLocator, _autoAttack);
        while (_loadingCurtain->IsClosed()) co_await engine::NextFrame();
        host.SetLoading(false);
        co_await engine::NextFrame();
        Use<engine::Log>().Info(ReadyText);
    } catch (const std::exception& error) {
        // The exception may have skipped the reset above. A handler cannot co_await, so all of
        // this happens without a pause.
        _templateCheck.reset();
        host.SetLoading(false);
        Use<engine::ExitStatus>().Fail(error.what());
        // The log has the reason whole; the curtain, what fits it of all that the reason quotes.
        _loadingCurtain->ShowFailure("The game could not start", engine::ReasonOf(error).Brief);
    }
}

void Bootstrap::ApplyCommandLine() {
    const auto& flags = GetContext().Shared<StartupFlags>();
    // value_or asks whether a flag was given, not whether it is true. If _wildMagick is true
    // beforehand, no flag keeps it true and a flag of false turns it off.
    _wildMagick = flags.WildMagick.value_or(_wildMagick);
    _autoAttack = flags.AutoAttack.value_or(_autoAttack);
    _doNotShowCheat = flags.DoNotShowCheat.value_or(_doNotShowCheat);
    _doNotShowTutorial = flags.DoNotShowTutorial.value_or(_doNotShowTutorial);
    _autoConstructSpell = flags.AutoConstructSpell.value_or(_autoConstructSpell);
}

// Reg enters an object that already exists, Make builds one from its arguments; both give back a
// reference for the lines below. A throw on the way leaves the locator partly filled, which is why
// OnDestroy tests with Has.
engine::Task<> Bootstrap::RegisterServices() {
    engine::Context& context = GetContext();
    ServiceLocator& services = _serviceLocator;

    auto loaded = std::make_unique<StaticData>();
    // Loaded before it is registered, so a failure here leaves no half-read data in the locator.
    loaded->Initialize(Use<engine::Resources>());
    auto& staticData = services.Reg(std::move(loaded));
    services.Reg(*_loadingCurtain);
    auto& messenger = services.Make<Messenger>();
    auto& save = services.Make<PersistentData>(Use<engine::Preferences>());
    save.Initialize();
    services.Make<AnalyticService>(messenger, save, Use<engine::Analytics>());

    auto& resources = Use<engine::Resources>();
    // Loaded once and used twice: the coverage check reads it first, and the provider gets it only
    // if that did not throw.
    const auto prefabHub = resources.Load<PrefabHub>(_prefabHub);
    // A record that the table would show by another's entry stops the start, as a broken template does.
    CheckHubCoversData(staticData.GameDTO(), resources.FileOf(GameConst::GameDataFilePath), *prefabHub,
                       resources.Document(_prefabHub));
    auto& assets = services.Make<AssetProvider>(context);
    assets.Initialize(prefabHub, resources.Load<SoundsHub>(_soundsHub));
    auto& sound = services.Reg(*_soundService);
    auto& music = services.Reg(*_musicService);
    auto& currency = services.Make<CurrencyService>(save, sound, assets, Use<engine::Screen>());
    auto& levels = services.Make<LevelService>(save, staticData, assets, Use<engine::Scenes>());

    auto& windows = services.Make<MediatorFactory>(context, assets, services, _autoConstructSpell);
    WireWindows(windows);
    co_await windows.CreateUIRoot();

    services.Reg(*_shakeCameraService);
    auto& vibration = services.Make<VibrationHandler>(Use<engine::Haptics>());
    auto& purchases = services.Make<PurchaseService>(save, currency, staticData, Use<engine::Random>());
    services.Make<PlayerUpgradeService>(save, currency, staticData);
    services.Make<NotificationService>(save, purchases);
    auto& screen = services.Reg(*_adaptiveScreenService);
    screen.Construct(messenger);
    services.Make<SpellService>(context, staticData, messenger, purchases, screen, _wildMagick);
    services.Reg(*_touchInputService);
    services.Reg(*_swipeInputService).Initialize(*_touchInputService);
    services.Make<FlyItemService>().Initialize(assets, services.Get<UiOverlayRoot>());
    services.Make<LootBoxService>(context, staticData, currency, purchases, windows);

    RegisterDeveloperTools();
    services.Make<DummyGamePlayService>(context, levels, services, messenger);
    services.Make<SettingService>(save, music, messenger, vibration, context);
    services.Make<CheatService>(_doNotShowCheat);

    // The tutorial's steps are given the window itself, so it must exist before the hub is made.
    const auto tutorialWindow = co_await windows.Get<TutorialMediator>(DoOnGet::Hide);
    services.Make<TutorialHub>(save, StepServices{messenger, *tutorialWindow, windows, assets, currency, staticData},
                               levels, Use<engine::Input>(), _doNotShowTutorial);
}

// The services here are registered whatever the switch says, so looking them up works even when
// the panels are hidden. The switch only sets whether the panels' object is active:
// _doNotShowCheat true gives SetActive(false).
void Bootstrap::RegisterDeveloperTools() {
    ServiceLocator& services = _serviceLocator;
    services.Reg(*_spellSimDebugService).Init(services.Get<SpellService>());
    services.Reg(*_selectRhombusDebugService);
    _mageSimDebugService->Init(services.Make<DebugAspect>());
    _mageSimDebugService->GetObject().SetActive(!_doNotShowCheat);
}

}  // namespace game
