#include "game/app/states/game_state.hpp"

#include "game/windows/framework/mediator_factory.hpp"

namespace game {

GameState::GameState(engine::Context& context, ServiceLocator& services)
    : _context(context), _services(services), _mediatorFactory(services.Get<MediatorFactory>()) {}

void GameState::OnEnter() {
    _complete = false;
    _context.Use<engine::Scheduler>().Start(*this, Enter());
}

}  // namespace game
