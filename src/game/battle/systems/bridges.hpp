#pragma once

#include "game/battle/systems/battle_system.hpp"

// Between runs, bus messages become entities for the next run to see.

namespace game {

class Messenger;

// Queues casts for the mage's next hit, and passes on requests for mana.
class RegisterSpellMessageSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Init() override;
    void Destroy() override;

private:
    void RegisterSpell(const SpellMessage& message);
    void ChangeMana(const ManaMessage& message);

    Messenger& _messenger = Inject();
};

// Passes on that the player gives up.
class RegisterOtherMessagesSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Init() override;
    void Destroy() override;

private:
    void SendLooseGameEvent(const LooseGame& message);

    Messenger& _messenger = Inject();
};

// Ends a run by removing the records that last for only one.
class MessagesDelSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;
};

}  // namespace game
