#pragma once

#include "game/battle/systems/battle_system.hpp"

namespace engine {
class Scenes;
}

namespace game {

class AssetProvider;
class Level;
class Messenger;
class PlayerUpgradeService;
class PurchaseService;
class StaticData;

// What it takes to put a character into the scene.
class SpawnSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;

protected:
    // An idle enemy with the record's own figures, and its view in that place of the enemy line.
    Entity NewEnemy(const EnemyDTO& dto, int slot);
    // Fills the character's health, and its bar.
    void FillHealth(Entity character, float health);

    const StaticData& _staticData = Inject();
    const AssetProvider& _assetProvider = Inject();
    Messenger& _messenger = Inject();
    Level& _level = Inject();
    engine::Scenes& _scenes = Inject();
};

// Makes the mage, with the stats and spell levels that the player has bought.
class InitPlayerSystem : public SpawnSystem {
public:
    InitPlayerSystem(const engine::SystemList& systems, bool isDummy, bool isAutoAttack)
        : SpawnSystem(systems), _isDummy(isDummy), _isAutoAttack(isAutoAttack) {}
    void Init() override;

private:
    void AddMagic(Entity player, const PlayerDTO& dto);
    void AddView(Entity player);

    bool _isDummy;
    bool _isAutoAttack;
    const PurchaseService& _purchaseService = Inject();
    const PlayerUpgradeService& _playerUpgradeService = Inject();
};

// Makes a battle room's enemies, as strong as the room and the difficulty say.
class SpawnEnemiesSystem : public SpawnSystem {
public:
    using SpawnSystem::SpawnSystem;
    void Run() override;

private:
    void SpawnEnemy(Entity rooms, EnemyId id, int slot, bool isPassive);
};

// Makes the preview's target, which never attacks.
class SpawnDummyEnemySystem : public SpawnSystem {
public:
    using SpawnSystem::SpawnSystem;
    void Init() override;
};

// Puts the preview's target back on its feet.
class EnemyDummyResetHealthSystem : public SpawnSystem {
public:
    using SpawnSystem::SpawnSystem;
    void Run() override;
};

}  // namespace game
