/*
 * Turns a failed SDL call into a std::runtime_error that ends with SDL's last error message.
 */
#include "engine/platform/sdl/sdl_error.hpp"

#include <stdexcept>

#include <SDL_error.h>
#include <fmt/core.h>

namespace engine {

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

}  // namespace engine
