#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/type_name.hpp"

namespace engine {

// Owns the things of which a running game has exactly one (the clock, the log, the scenes, the
// tweens) and hands them out by type. It lets a lower layer reach the engine's parts without
// knowing the Engine, and stands where another program would have globals.
class Context {
public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    // Parts go in the reverse order of their making.
    ~Context();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto part = std::make_shared<T>(std::forward<Args>(args)...);
        _parts.push_back({KeyOf<T>(), part.get(), part});
        return *part;
    }

    // Hands out something that is owned elsewhere and outlives the context.
    template <class T>
    void Lend(T& part) {
        _parts.push_back({KeyOf<T>(), &part, nullptr});
    }

    // The part, or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(KeyOf<T>()));
    }

    template <class T>
    T& Use() const {
        T* part = Find<T>();
        if (!part) ThrowMissing(TypeName<T>());
        return *part;
    }

    // The one T of this game, made on first use.
    template <class T>
    T& Shared() {
        T* part = Find<T>();
        return part ? *part : Add<T>();
    }

private:
    struct Part {
        TypeKey Key;
        void* Address;
        std::shared_ptr<void> Owner;
    };

    void* Find(TypeKey key) const;
    [[noreturn]] static void ThrowMissing(std::string_view type);

    std::vector<Part> _parts;
};

}  // namespace engine
