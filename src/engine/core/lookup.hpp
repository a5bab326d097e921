#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

// A map's key as text: an enumeration's member name, a number's digits, or the text itself.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (DescribedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

// The map's value for a key; a missing key throws, with its name in the message.
template <class Map>
auto& At(Map& map, const typename Map::key_type& key) {
    if (!map.contains(key)) {
        throw std::out_of_range("No entry for the " + std::string(TypeName<typename Map::key_type>()) + " " +
                                KeyText(key));
    }
    return map.at(key);
}

}  // namespace engine
