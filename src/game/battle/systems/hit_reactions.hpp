#pragma once

#include "game/battle/systems/battle_system.hpp"

namespace engine {
class Random;
class Scenes;
}  // namespace engine

namespace game {

class AssetProvider;
class Messenger;

// Shows what hit or healed a character in this run: on its bar, on the boss's bar, and as a floating number.
class SpellReactionSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;

private:
    void ShowNumber(const InteractionReaction& reaction, engine::Object& anchor);

    const AssetProvider& _assetProvider = Inject();
    Messenger& _messenger = Inject();
    engine::Scenes& _scenes = Inject();
    engine::Random& _random = Inject();
};

// Lifts the floating numbers, and removes them shortly before the top.
class DamageTextMoveSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;
};

}  // namespace game
