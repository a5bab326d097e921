#pragma once

#include "engine/async/task.hpp"
#include "game/toolkit/state_machine.hpp"

namespace engine {
class Context;
}

namespace game {

class MediatorFactory;
class ServiceLocator;

// A state of the game. Its entry may take many frames, during which it is ticked but not complete.
// An entry that fails is logged, and the game stays in that state behind the curtain, which says what failed
// and why.
class GameState : public IState, public ISelfCompleteState, public engine::Tracked {
public:
    GameState(engine::Context& context, ServiceLocator& services);

    void OnEnter() final;
    void OnExit() override {}
    void Tick() override {}
    bool Complete() const final { return _complete; }

protected:
    virtual engine::Task<> Enter() = 0;
    // What the curtain says when the entry fails, such as "The battle could not start".
    virtual const char* FailureHeading() const = 0;
    void SetComplete() { _complete = true; }

    engine::Context& _context;
    ServiceLocator& _services;
    MediatorFactory& _mediatorFactory;

private:
    engine::Task<> EnterOrSayWhyNot();

    bool _complete = false;
};

}  // namespace game
