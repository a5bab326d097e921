#pragma once

#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {
class Log;
}

namespace game {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void Tick() = 0;
};

// A state that reports its own end.
class ISelfCompleteState {
public:
    virtual ~ISelfCompleteState() = default;
    virtual bool Complete() const = 0;
};

// The game's flow between its screens. Transitions belong to the class of the state they leave, and
// are checked in the order in which they were added. The states must outlive the machine.
class StateMachine {
public:
    using Condition = std::function<bool()>;

    // The old state's type, if there was one, and the new state's.
    engine::Event<std::optional<std::type_index>, std::type_index> OnChangeState;

    void AddTransition(const IState& from, IState& to, Condition condition);
    // Checked from every state, after the state's own transitions.
    void AddAnyTransition(IState& to, Condition condition);
    void ClearTransitions();

    // Does nothing when the state is current already.
    void SetState(IState& state);
    // Ticks the current state, then takes the first transition whose condition holds.
    void Tick();

    IState* CurrentState() const { return _currentState; }
    void LogState(engine::Log& log) const;

private:
    struct Transition {
        IState* To;
        StateMachine::Condition Condition;
    };

    IState& Current() const;
    IState* FindNext() const;

    IState* _currentState = nullptr;
    std::map<std::type_index, std::vector<Transition>> _transitions;
    std::vector<Transition> _anyTransitions;
};

}  // namespace game
