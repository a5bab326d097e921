/*
 * Assembles the game's services by hand and runs a battle on them inside a simulation. The
 * constructor registers the services in order of need, since many take references to earlier ones.
 * Start then schedules the Play coroutine, which builds the world and runs it frame by frame until
 * an EndLevelMessage fills the result or the battle is gone. Start, Leave and the coroutine share
 * the world and the result, so their order matters.
 */
#include "playtest/battle_rig.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "game/battle/cheat_service.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/preview/dummy_game_play_service.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/screen/shake_camera_service.hpp"
#include "game/services/vibration_handler.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/ui_roots.hpp"

namespace test {

using namespace game;

// Returns a copy that outlives the local StaticData, so a test can change it before handing it to
// the constructor.
GameDTO BattleRig::ShippedData(Simulation& simulation) {
    StaticData data;
    data.Initialize(simulation.Use<engine::Resources>());
    return data.GameDTO();
}

BattleRig::BattleRig(Simulation& simulation, GameDTO gameData, bool wildMagic) : _simulation(simulation) {
    engine::Context& context = simulation;
    auto& resources = context.Use<engine::Resources>();
    auto& messenger = _services.Make<Messenger>();
    auto& data = _services.Make<StaticData>(std::move(gameData));
    auto& store = _services.Make<PersistentData>(context.Use<engine::Preferences>());
    store.Initialize();
    auto& assets = _services.Make<AssetProvider>(context);
    assets.Initialize(resources.Load<PrefabHub>("GameData/PrefabHub"), resources.Load<SoundsHub>("GameData/SoundsHub"));
    // Has to come after the messenger and the asset provider, which it fetches, and before
    // SpellService, which takes the AdaptiveScreenService registered there.
    AddScreenServices();

    auto& sounds = _services.Reg(Keep("App/Audio").GetComponent<SoundService>());
    auto& wallet = _services.Make<CurrencyService>(store, sounds, assets, context.Use<engine::Screen>());
    auto& levels = _services.Make<LevelService>(store, data, assets, context.Use<engine::Scenes>());
    auto& purchases = _services.Make<PurchaseService>(store, wallet, data, context.Use<engine::Random>());
    _services.Make<PlayerUpgradeService>(store, wallet, data);
    _services.Make<VibrationHandler>(context.Use<engine::Haptics>());
    _services.Make<SpellService>(context, data, messenger, purchases, Get<AdaptiveScreenService>(), wildMagic);
    _services.Make<DebugAspect>();
    _services.Make<CheatService>(false);
    _services.Make<DummyGamePlayService>(context, levels, _services, messenger);
    // Setting the result is also what stops the loop in Play.
    messenger.Sub<EndLevelMessage>(this, [this](const EndLevelMessage& result) { _result = result; });
}

// Members are destroyed in reverse order of declaration, so the world goes before the services
// that it was built on.
BattleRig::~BattleRig() = default;

engine::Object& BattleRig::Keep(const std::string& path) {
    auto& scenes = _simulation.Use<engine::Scenes>();
    engine::Object& object = scenes.Instantiate(engine::Template<>{"GameData/" + path});
    // Start loads a battle scene, and these objects must still be there afterwards because the
    // services hold their components.
    scenes.KeepAcrossLoads(object);
    return object;
}

void BattleRig::AddScreenServices() {
    _services.Reg(Keep("App/Input").GetComponent<TouchInputService>());
    engine::Object& cameraRig = Keep("App/Screen");
    _services.Reg(cameraRig.GetComponent<ShakeCameraService>());
    auto& overlay = Keep("GUI/UiOverlayRoot").GetComponent<UiOverlayRoot>();
    _services.Make<FlyItemService>().Initialize(Get<AssetProvider>(), overlay);

    auto& display = _simulation.Build<engine::RawImage>(
        R"({"position": [0, 410], "size": [1080, 1100], "components": {"RawImage": {}}})", &overlay.GetObject());
    auto& screen = _services.Reg(cameraRig.GetComponent<AdaptiveScreenService>());
    screen.Construct(Get<Messenger>());
    screen.SetRawImage(display);
    screen.InitBattleMediator(*this);
    // The picture is fetched anew at each message, so the display follows a change of the screen's
    // texture.
    Get<Messenger>().Sub<ScreenDisplayMessage>(
        this, [&](const ScreenDisplayMessage&) { display.SetTexture(screen.CurrentTexture()); });
}

void BattleRig::Start(bool autoAttack) {
    // The old world has to go first, or the wait below would find it and return before the new
    // battle exists. An old result would likewise end the new loop before its first run.
    Leave();
    _result.reset();
    _simulation.Use<engine::Scheduler>().Start(*this, Play(autoAttack));
    // The world is built by the coroutine, not by this call, so the simulation has to run; a
    // battle that takes more than a second to appear is an error.
    if (!_simulation.RunUntil([this] { return _world != nullptr; }, 1)) throw std::runtime_error("No battle started");
}

engine::Task<> BattleRig::Play(bool autoAttack) {
    const engine::Ref<Level> level = co_await Get<LevelService>().GetCurrentLevel();
    _world = BattleWorld::CreateBattle(_simulation, _services, *level, *this, autoAttack);
    // Refers to this battle alone. Testing _world instead would let the loop of an abandoned
    // battle go on with the world of the next Start.
    const engine::Ref<GameAspect> playing = _world->Aspect();
    // Waits one frame before the first run, which gives Start time to return with a world that has
    // not run. Both conditions are tested again after each wait, as a test may leave the battle
    // between frames.
    for (co_await engine::NextFrame(); playing && !_result; co_await engine::NextFrame()) {
        _simulation.Log().Guard([this] { _world->Run(); });
        Get<VibrationHandler>().LateUpdate();
    }
}

}  // namespace test
