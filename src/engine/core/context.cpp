#include "engine/core/context.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {

Context::~Context() {
    while (!_parts.empty()) {
        // Taken off the list first: a part's destructor may still look up the earlier ones.
        const Part last = std::move(_parts.back());
        _parts.pop_back();
    }
}

void* Context::Find(TypeKey key) const {
    for (const Part& part : _parts) {
        if (part.Key == key) return part.Address;
    }
    return nullptr;
}

void Context::ThrowMissing(std::string_view type) {
    throw std::out_of_range(fmt::format("The engine has no {}", type));
}

}  // namespace engine
