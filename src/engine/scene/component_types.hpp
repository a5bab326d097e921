/*
 * Maps the class name of a component to two function pointers, one that makes it and one that
 * fills it from JSON, so that templates can build components knowing only their names. A type must
 * go through Add before Find can return it; an unknown name gives null.
 */
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/json.hpp"
#include "engine/scene/object.hpp"

namespace engine {

// The components that templates can name, by the names of their classes.
class ComponentTypes {
public:
    struct Type {
        std::unique_ptr<Component> (*Make)();
        void (*Read)(const JsonReader&, Component&);
    };

    template <class... T>
    void Add() {
        static_assert((DescribedRecord<T> && ...), "A component needs ENGINE_FIELDS, also when it lists no field");
        (_types.emplace(TypeName<T>(), Type{Make<T>, Read<T>}), ...);
    }

    const Type* Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : &found->second;
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::unique_ptr<Component>(new T());
    }

    template <class T>
    static void Read(const JsonReader& json, Component& component) {
        // The cast checks nothing, so the component must be of the type this entry was added for.
        ReadJson(json, static_cast<T&>(component));
    }

    // The keys are views, so the names they point to must outlive the map.
    std::unordered_map<std::string_view, Type> _types;
};

}  // namespace engine
