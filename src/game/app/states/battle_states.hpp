#pragma once

#include <memory>

#include "game/app/states/game_state.hpp"
#include "game/data/messages.hpp"

namespace game {

class BattleMediator;
class BattleWorld;
class CurrencyMediator;
class FinishLevelMediator;
class LootBoxMediator;

// One battle, from the loading of its scene until its world reports the end of the level.
class BattleState final : public GameState {
public:
    BattleState(engine::Context& context, ServiceLocator& services, CurrencyMediator& currencyMediator,
                bool autoAttack);
    ~BattleState() override;

    void Tick() override;
    void OnExit() override;

    // Null until the battle runs.
    BattleWorld* World() const { return _isActive ? _world.get() : nullptr; }
    // How the battle ended, once it is complete.
    const game::EndLevelMessage& EndLevelMessage() const { return _endLevelMessage; }

private:
    engine::Task<> Enter() override;
    const char* FailureHeading() const override { return "The battle could not start"; }
    void ReactOnLevelComplete(const game::EndLevelMessage& message);

    engine::Ref<CurrencyMediator> _currencyMediator;
    bool _autoAttack;

    std::unique_ptr<BattleWorld> _world;
    engine::Ref<BattleMediator> _battleMediator;
    // Noted at the start, since a win selects the next location.
    LocationId _playedLocation{};
    bool _isActive = false;
    game::EndLevelMessage _endLevelMessage;
};

// Shows the result of a battle until the player presses End.
class EndBattleState final : public GameState {
public:
    using GameState::GameState;

    void SetEndLevelResult(const EndLevelMessage& message) { _endLevelMessage = message; }
    void OnExit() override;
    // Leaves without moving on to the next level.
    void EndLevel() { SetComplete(); }

private:
    engine::Task<> Enter() override;
    const char* FailureHeading() const override { return "The battle could not end"; }
    void SelectNextLevelAndFinish();
    // Closing a chest also leads to the menu, but not on to the next level.
    void CheckNextLootBox() { SetComplete(); }

    engine::Ref<FinishLevelMediator> _finishLevelMediator;
    engine::Ref<LootBoxMediator> _lootBoxMediator;
    EndLevelMessage _endLevelMessage;
};

}  // namespace game
