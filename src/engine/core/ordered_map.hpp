#pragma once

#include <tsl/ordered_map.h>

#include "engine/core/lookup.hpp"

namespace engine {

// A map that is walked in the order of insertion. Adding an entry moves no other.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace engine
