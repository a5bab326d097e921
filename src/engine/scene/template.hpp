#pragma once

#include <string>

namespace engine {

class JsonReader;
class Object;

// Names the template of a scene object whose root carries a T (see Scenes::Instantiate). T may be
// only declared where this is a field.
template <class T = Object>
struct Template {
    std::string Path;

    explicit operator bool() const { return !Path.empty(); }
    bool operator==(const Template&) const = default;
};

namespace detail {
std::string ReadResourcePath(const JsonReader& json);
}

template <class T>
void ReadJson(const JsonReader& json, Template<T>& value) {
    value.Path = detail::ReadResourcePath(json);
}

}  // namespace engine
