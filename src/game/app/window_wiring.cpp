#include "game/app/window_wiring.hpp"

#include "game/windows/framework/mediator_factory.hpp"

namespace game {

void WireWindows([[maybe_unused]] MediatorFactory& factory) {}

}  // namespace game
