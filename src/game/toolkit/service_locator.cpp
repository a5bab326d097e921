/*
 * Finds services by type key, treating one whose lifetime has ended as missing.
 */
#include "game/toolkit/service_locator.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace game {

// Popped one by one, because a vector promises no order for destroying its elements.
ServiceLocator::~ServiceLocator() {
    while (!_owned.empty()) _owned.pop_back();
}

IService* ServiceLocator::Find(engine::TypeKey key) const {
    const auto found = _servicesMap.find(key);
    return found == _servicesMap.end() || found->second.Life.HasEnded() ? nullptr : found->second.Service;
}

void ServiceLocator::ThrowMissing(std::string_view type) {
    throw std::out_of_range(fmt::format("No {} is registered", type));
}

}  // namespace game
