/*
 * Both systems write the same Mana component, one by elapsed time and the other by the amounts in
 * ManaOperation entities, and publish it after capping it at MaxValue.
 */
#include "game/battle/systems/mana.hpp"

#include <algorithm>

#include "game/toolkit/messenger.hpp"

namespace game {

void ManaRegenSystem::Init() {
    _messenger.Pub(_aspect.Mana.Get(_aspect.PlayerEntity()));
}

void ManaRegenSystem::Run() {
    for (const Entity player : _aspect.PlayerManaIt) {
        Mana& mana = _aspect.Mana.Get(player);
        // A full pool is not published again.
        if (mana.Value >= mana.MaxValue) continue;
        // However fast it flows, it fills the pool and no more.
        mana.Value = std::min(mana.Value + mana.RegenPerSec * _time.Delta(), mana.MaxValue);
        _messenger.Pub(mana);
    }
}

void ManaChangeSystem::Run() {
    for (const Entity request : _aspect.ManaOperationIt) {
        const auto [amount, target, type] = _aspect.ManaOperation.Get(request);
        if (!_aspect.Contains(target)) continue;
        Mana& mana = _aspect.Mana.Get(target);
        if (type == ManaOpType::Subtract) mana.Value -= amount;
        if (type == ManaOpType::Add) mana.Value += amount;
        // The cap holds for refunds too: 95 of 100 plus 10 gives 100.
        mana.Value = std::min(mana.Value, mana.MaxValue);
        _messenger.Pub(mana);
    }
}

}  // namespace game
