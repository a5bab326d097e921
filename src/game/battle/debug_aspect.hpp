#pragma once

#include "engine/core/ref.hpp"
#include "game/data/records.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class SystemList;
}

namespace game {

class GameAspect;

// The developer panel's way into the running battle. What it changes takes effect in the next run.
// Every operation throws while no battle runs.
class DebugAspect : public IService {
public:
    void InjectFrom(const engine::SystemList& battle);
    bool IsBattleRunning() const { return bool(_gameAspect); }

    // Whether an enemy is alive.
    bool EnemySpawned() const;

    // Without a player the getters give 0 and the setters do nothing.
    float GetPlayerHealth() const;
    // With isDebug the health bar follows.
    void SetPlayerHealth(float health, bool isDebug);
    float GetPlayerMana() const;
    // The battle screen shows it with the next change of mana.
    void SetPlayerMana(float manaValue);

    // These deaths do not clear the room.
    void KillAllEnemies();
    // Counts the room as done.
    void SpawnNextEnemies();
    // The same, and from now on a battle room holds only this enemy.
    void SpawnEnemyById(EnemyId id, int posIndex, bool isPassive);

    // Each makes the enemies of this kind attack now. The spell follows the next reload that they start afresh.
    void SetEnemyCastSpell(EnemyId selectedEnemyId, SpellId spellToCast);
    void SetEnemyCastSimpleSpell(EnemyId selectedEnemyId);

    // Each casts at level 1, without the mage's animation: one rune as wild magic, or a spell as if from two of water.
    void SetPlayerCastSpell(ElementType simpleElement);
    void SetPlayerCastSpell(SpellId spellId);

private:
    GameAspect& Battle() const;

    engine::Ref<GameAspect> _gameAspect;
    const GameDTO* _staticData = nullptr;
};

}  // namespace game
