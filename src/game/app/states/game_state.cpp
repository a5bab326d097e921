#include "game/app/states/game_state.hpp"

#include "engine/core/data_error.hpp"
#include "engine/platform/exit_status.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/windows/framework/mediator_factory.hpp"

namespace game {

GameState::GameState(engine::Context& context, ServiceLocator& services)
    : _context(context), _services(services), _mediatorFactory(services.Get<MediatorFactory>()) {}

void GameState::OnEnter() {
    _complete = false;
    _context.Use<engine::Scheduler>().Start(*this, EnterOrSayWhyNot());
}

engine::Task<> GameState::EnterOrSayWhyNot() {
    auto& curtain = _services.Get<LoadingCurtain>();
    try {
        co_await Enter();
    } catch (const std::exception& error) {
        // The state can neither go on nor be left: the curtain comes down for good and says why.
        _context.Use<engine::ExitStatus>().Fail(error.what());
        curtain.ShowFailure(FailureHeading(), engine::ReasonOf(error).Brief);
    }
}

}  // namespace game
