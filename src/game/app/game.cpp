/*
 * Initialize builds the flow of states once its windows are there, Update ticks the flow's
 * machine, and OnDestroy takes it down. _flow doubles as the sign that the game is ready: while it
 * is null, before Initialize has built it or after OnDestroy, the per-frame methods do nothing and
 * CurrentState gives null. The locator is kept as a plain pointer, so it must outlive this
 * object's use of it.
 */
#include "game/app/game.hpp"

#include "game/app/states/battle_states.hpp"
#include "game/app/states/menu_states.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/vibration_handler.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/developer/cheat_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"

namespace game {

// The four states and the ways between them.
struct Game::Flow {
    Flow(engine::Context& context, ServiceLocator& services, CurrencyMediator& currencyBar, bool autoAttack)
        : Menu(context, services, currencyBar),
          Battle(context, services, currencyBar, autoAttack),
          EndBattle(context, services),
          TutorialStart(context, services) {
        // The conditions capture this, so a Flow must stay at one address; Game holds it by
        // unique_ptr and never moves the object itself.
        Machine.AddTransition(Menu, Battle, [this] { return Menu.Complete(); });
        Machine.AddTransition(TutorialStart, Battle, [this] { return TutorialStart.Complete(); });
        Machine.AddTransition(Battle, EndBattle, [this] { return ExitBattleCondition(); });
        Machine.AddTransition(EndBattle, Menu, [this] { return EndBattle.Complete(); });
    }

    // A condition with a side effect: the battle's result is handed to EndBattle before the
    // machine is told that it may move there.
    bool ExitBattleCondition() {
        if (Battle.Complete()) EndBattle.SetEndLevelResult(Battle.EndLevelMessage());
        return Battle.Complete();
    }

    MenuState Menu;
    BattleState Battle;
    EndBattleState EndBattle;
    TutorialGameStartState TutorialStart;
    // Declared last, so destroyed first, while the states that its conditions read still exist.
    StateMachine Machine;
};

Game::Game() = default;
Game::~Game() = default;

engine::Task<> Game::Initialize(ServiceLocator& services, bool autoAttack) {
    _services = &services;
    auto& windows = services.Get<MediatorFactory>();
    _currencyMediator = co_await windows.Get<CurrencyMediator>(DoOnGet::Show);
    co_await windows.Get<CheatMediator>(DoOnGet::Show);

    _flow = std::make_unique<Flow>(GetContext(), services, *_currencyMediator, autoAttack);
    if (services.Get<TutorialHub>().IsTutorialStepOneComplete()) {
        _flow->Machine.SetState(_flow->Menu);
    } else {
        _flow->Machine.SetState(_flow->TutorialStart);
    }
}

const IState* Game::CurrentState() const {
    return _flow ? _flow->Machine.CurrentState() : nullptr;
}

void Game::UnlockNextLocationDebug() {
    if (_flow) _services->Get<LevelService>().UnlockDebugNextLocation();
}

void Game::Update() {
    if (_flow) _flow->Machine.Tick();
}

void Game::LateUpdate() {
    if (_flow) _services->Get<VibrationHandler>().LateUpdate();
}

void Game::OnDestroy() {
    // A running battle must end while its services are still there.
    _flow.reset();
    // Only after the flow is gone, because its states were given a reference to this window.
    if (_currencyMediator) _currencyMediator->Dispose();
}

}  // namespace game
