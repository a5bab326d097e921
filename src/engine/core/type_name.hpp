#pragma once

#include <string_view>

namespace engine {

// The name of a type without its namespaces, for messages and for naming types in data.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

// A value that is the same for one type and differs between types; cheap to compare and to hash.
using TypeKey = const void*;

template <class T>
inline constexpr char TypeTag = 0;

template <class T>
constexpr TypeKey KeyOf() {
    return &TypeTag<T>;
}

}  // namespace engine
