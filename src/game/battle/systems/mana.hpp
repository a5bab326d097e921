#pragma once

#include "game/battle/systems/battle_system.hpp"

namespace game {

class Messenger;

// Mana comes back while the mage is neither stunned nor dead. Every step is announced, as is the start.
class ManaRegenSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Init() override;
    void Run() override;

private:
    Messenger& _messenger = Inject();
};

// Pays and refunds mana. Nothing is refused here, so it can fall below zero.
class ManaChangeSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;

private:
    Messenger& _messenger = Inject();
};

}  // namespace game
