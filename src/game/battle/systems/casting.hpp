#pragma once

#include "game/battle/systems/battle_system.hpp"

namespace game {

class Messenger;
class StaticData;

// Fills each spell's list of targets.
class SelectSpellTargetsSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;

private:
    // Everyone whom the spell could be for, the best first.
    std::vector<Entity> Candidates(const Spell& spell, bool isPlayers) const;
    std::vector<Entity> NearestToPlayer() const;
};

// Turns each spell into one transfer per target. What is to hurt the target rides on the transfer; what
// is to help it starts at once.
class CastSpellSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;

private:
    class Figures;

    void Deliver(Spell& spell, const std::optional<SpellElements>& runes, Entity target);
    void RequestFlight(Entity transfer, const Spell& spell, const Figures& figures);
    void AddPayload(Entity transfer, Entity target, ActionType action, const Spell& spell, Figures& figures);
    // Tells the spell preview.
    void Announce(float value, float duration);

    const StaticData& _staticData = Inject();
    Messenger& _messenger = Inject();
};

}  // namespace game
