#pragma once

#include "game/battle/systems/battle_system.hpp"

namespace game {

class LevelService;
class Messenger;

// What winning and losing share: the report of the battle.
class EndLevelSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Init() override;

protected:
    EndLevelMessage Result(bool win) const;

    Messenger& _messenger = Inject();

private:
    const LevelService& _levelService = Inject();
    LocationId _playedLocation{};
};

class WinSystem : public EndLevelSystem {
public:
    using EndLevelSystem::EndLevelSystem;
    void Run() override;
};

// Also takes the mage out of the game.
class LooseSystem : public EndLevelSystem {
public:
    using EndLevelSystem::EndLevelSystem;
    void Run() override;
};

}  // namespace game
