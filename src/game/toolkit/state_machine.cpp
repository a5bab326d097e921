/*
 * Runs one current state at a time and moves on when a condition holds. Tick lets the state work,
 * FindNext picks a target and SetState makes the change. SetState must be called before the first
 * Tick or LogState, which throw without a state.
 */
#include "game/toolkit/state_machine.hpp"

#include <stdexcept>

#include <boost/core/demangle.hpp>

#include "engine/core/log.hpp"

namespace game {

void StateMachine::AddTransition(const IState& from, IState& to, Condition condition) {
    _transitions[typeid(from)].push_back({&to, std::move(condition)});
}

void StateMachine::AddAnyTransition(IState& to, Condition condition) {
    _anyTransitions.push_back({&to, std::move(condition)});
}

void StateMachine::ClearTransitions() {
    _anyTransitions.clear();
    _transitions.clear();
}

void StateMachine::SetState(IState& state) {
    if (&state == _currentState) return;
    // Listeners are told before OnExit runs, while CurrentState still returns the old state.
    OnChangeState(_currentState ? std::optional<std::type_index>(typeid(*_currentState)) : std::nullopt, typeid(state));
    if (_currentState) _currentState->OnExit();
    _currentState = &state;
    state.OnEnter();
}

void StateMachine::Tick() {
    Current().Tick();
    if (IState* next = FindNext()) SetState(*next);
}

void StateMachine::LogState(engine::Log& log) const {
    const IState& state = Current();
    const std::string name = boost::core::demangle(typeid(state).name());
    // "game::MenuState" becomes "MenuState"; without a colon rfind gives npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    log.Info(name.substr(name.rfind(':') + 1));
}

IState& StateMachine::Current() const {
    if (!_currentState) throw std::logic_error("The state machine has no state yet");
    return *_currentState;
}

IState* StateMachine::FindNext() const {
    const auto firstOpen = [](const std::vector<Transition>& transitions) -> IState* {
        for (const Transition& transition : transitions) {
            if (transition.Condition()) return transition.To;
        }
        return nullptr;
    };
    // Relies on Tick having called Current, which throws when there is no state.
    const auto own = _transitions.find(typeid(*_currentState));
    IState* next = own == _transitions.end() ? nullptr : firstOpen(own->second);
    return next ? next : firstOpen(_anyTransitions);
}

}  // namespace game
