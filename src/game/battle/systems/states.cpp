/*
 * Turns the requests gathered in NextStates into each character's one CurrentState, and removes
 * them once applied.
 */
#include "game/battle/systems/states.hpp"

#include <algorithm>

namespace game {

void SwitchStateSystem::Run() {
    for (const Entity character : _aspect.SwitchStatesIt) {
        CurrentState& current = _aspect.CurrentStates.Get(character);
        if (IsFinal(current.State)) continue;

        const NextState& next = _aspect.NextStates.Get(character);
        const StateType state = next.States.empty() ? current.State : std::ranges::max(next.States);
        // A stun asked for during a stun must not overwrite the noted state, or Stun would end by
        // requesting Disable again.
        if (state == StateType::Disable && current.State != StateType::Disable) {
            _aspect.InterruptedStates.GetOrAdd(character).State = current.State;
        }
        current.State = state;
        if (next.ExternalDuration > 0) current.DurationValue = next.ExternalDuration;
        _aspect.NextStates.Del(character);
    }
}

}  // namespace game
