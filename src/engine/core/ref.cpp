/*
 * Manages the state that Lifetimes share: each Tracked allocates one, and the last holder frees
 * it, perhaps long after the object.
 */
#include "engine/core/ref.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {

void Lifetime::Release() {
    delete _state;
}

Tracked::Tracked() {
    _life._state = new Lifetime::State;
}

void ThrowDeadReference(std::string_view type, bool wasDestroyed) {
    throw std::logic_error(
        fmt::format("{} is used but {}", type, wasDestroyed ? "has been destroyed" : "was never set"));
}

}  // namespace engine
