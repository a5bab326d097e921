/*
 * Plays a battle and then shows its result, as two states. BattleState loads the level and its
 * windows, builds the world and runs it once per tick until an EndLevelMessage arrives, which it
 * keeps as the result. EndBattleState must be given such a message through SetEndLevelResult
 * before it is entered; it adds the claimed soft currency and fills the win or the loss view. Both
 * connect their handlers in Enter and remove them in OnExit.
 */
#include "game/app/states/battle_states.hpp"

#include "game/battle/battle_world.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/chest/loot_box_mediator.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "game/windows/result/finish_level_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"

namespace game {

using engine::Task;

BattleState::BattleState(engine::Context& context, ServiceLocator& services, CurrencyMediator& currencyMediator,
                         bool autoAttack)
    : GameState(context, services), _currencyMediator(currencyMediator), _autoAttack(autoAttack) {}

// Defined here because the header only declares BattleWorld, and the unique_ptr needs the whole
// type to delete it.
BattleState::~BattleState() = default;

Task<> BattleState::Enter() {
    auto& curtain = _services.Get<LoadingCurtain>();
    auto& messenger = _services.Get<Messenger>();
    auto& levels = _services.Get<LevelService>();
    auto& tutorial = _services.Get<TutorialHub>();

    // The curtain goes up before the first wait, since the loading below may take many frames.
    curtain.Show();
    const auto settings = co_await _mediatorFactory.Get<SettingMediator>(DoOnGet::Hide);
    settings->SetInGameplay();

    const engine::Ref<Level> level = co_await levels.GetCurrentLevel();
    _playedLocation = levels.CurrentLocation();
    // Subscribed before the world exists, so that no end of the level can be reported unheard.
    messenger.Sub<game::EndLevelMessage>(this, &BattleState::ReactOnLevelComplete);
    _world = BattleWorld::CreateBattle(_context, _services, *level, tutorial, _autoAttack);

    co_await _mediatorFactory.Get<FinishLevelMediator>(DoOnGet::Hide);
    _battleMediator = co_await _mediatorFactory.Get<BattleMediator>(DoOnGet::Show);
    _currencyMediator->EnterBattle();
    curtain.Hide();
    tutorial.TryStartCoreSteps(_world->Aspect(), *level);

    // Ticks already arrive while Enter waits, when the world is missing or its window is not ready
    // yet. Until this is set, Tick does nothing and World() answers null.
    _isActive = true;
    messenger.Pub(EventAnalyticStruct{.EventType = EventAnalyticType::LevelStart,
                                      .LocationName = levels.LocationName(_playedLocation),
                                      .LocationNumber = int(_playedLocation) + 1});
}

void BattleState::Tick() {
    if (_isActive) _world->Run();
}

// Only notes the result. The world may still be inside Run when it reports the end, so it is
// destroyed later, in OnExit.
void BattleState::ReactOnLevelComplete(const game::EndLevelMessage& message) {
    _endLevelMessage = message;
    SetComplete();
}

void BattleState::OnExit() {
    auto& messenger = _services.Get<Messenger>();
    messenger.Pub(EventAnalyticStruct{.EventType = EventAnalyticType::LevelFinish,
                                      .LocationName = _endLevelMessage.LocationName,
                                      .LocationNumber = int(_playedLocation),
                                      .RoomNumber = _endLevelMessage.CurrentLevelIndex,
                                      .LevelResult = _endLevelMessage.Win});
    messenger.Unsub<game::EndLevelMessage>(this, &BattleState::ReactOnLevelComplete);
    // Cleared before the world is destroyed, so that World() already answers null while the rest
    // is taken down.
    _isActive = false;
    // A lesson that outlived its battle would lie over the result and its End button.
    _services.Get<TutorialHub>().StopTutorial();
    _world.reset();
    _battleMediator->Dispose();
}

Task<> EndBattleState::Enter() {
    _finishLevelMediator = co_await _mediatorFactory.Get<FinishLevelMediator>(DoOnGet::Hide);
    _finishLevelMediator->OnClickEnd.Add(this, &EndBattleState::SelectNextLevelAndFinish);
    _lootBoxMediator = co_await _mediatorFactory.Get<LootBoxMediator>(DoOnGet::Hide);
    _lootBoxMediator->OnCloseLootBox.Add(this, &EndBattleState::CheckNextLootBox);

    // There is no battle left to leave, or to pause: one may end just as the panel opens.
    const auto settings = co_await _mediatorFactory.Get<SettingMediator>(DoOnGet::Hide);
    settings->SetInMenu();
    settings->Hide();

    // Rewards are claimed before the view is filled, so that its total includes them. Only soft
    // currency counts towards it: with Soft at 50, soft rewards of 20 and 5 and one of another
    // currency, the view gets 75.
    for (const RewardDTO& reward : _services.Get<LevelService>().ClaimAvailableRewards(_endLevelMessage.Win)) {
        if (reward.CurrencyType == CurrencyType::Soft) _endLevelMessage.Soft += reward.Count;
    }
    if (_endLevelMessage.Win) {
        _finishLevelMediator->OpenWinView(_endLevelMessage);
    } else {
        _finishLevelMediator->OpenLooseView(_endLevelMessage);
    }
    co_await _mediatorFactory.Show<FinishLevelMediator>();
}

// The result is not looked at here: SelectNextLevel is called after a loss too, and what that
// means is up to LevelService. It comes before SetComplete, so the choice is made by the time the
// state is left.
void EndBattleState::SelectNextLevelAndFinish() {
    _services.Get<LevelService>().SelectNextLevel();
    SetComplete();
}

void EndBattleState::OnExit() {
    // Enter adds rewards to this copy, so it serves one showing only. Without a new
    // SetEndLevelResult the next entry would start from an empty message.
    _endLevelMessage = {};
    _finishLevelMediator->OnClickEnd.RemoveAll(this);
    _lootBoxMediator->OnCloseLootBox.RemoveAll(this);
}

}  // namespace game
