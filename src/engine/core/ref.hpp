#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/type_name.hpp"

namespace engine {

// Tells whether some object still lives. It is safe to ask at any time, also after the object and
// the whole engine are gone. An empty lifetime is not alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state) ++_state->Holders;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state && --_state->Holders == 0) Release();
    }

    bool IsAlive() const { return _state && _state->Alive; }
    // True only for an object that did live; never for an empty lifetime.
    bool HasEnded() const { return _state && !_state->Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct State {
        int Holders = 1;
        bool Alive = true;
    };
    void Release();

    State* _state = nullptr;
};

// The base of whatever can own listeners, tasks and tweens, or be held by a Ref. They all end with it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { EndLife(); }

    const Lifetime& Life() const { return _life; }
    bool IsAlive() const { return _life.IsAlive(); }

protected:
    // Counts the object as destroyed before its memory goes.
    void EndLife() { _life._state->Alive = false; }

private:
    Lifetime _life;
};

[[noreturn]] void ThrowDeadReference(std::string_view type, bool wasDestroyed);

// A reference that knows when its target is destroyed: `if (view)` tells whether it lives, and
// using a dead or empty one throws. T may be an interface, or only declared where the Ref is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target, Lifetime life) : _target(&target), _life(std::move(life)) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : _target(&target), _life(target.Life()) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _life(target ? target->Life() : Lifetime{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    // The target, or null when there is none any more.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowDeadReference(TypeName<T>(), _life.HasEnded());
        return *_target;
    }

    const Lifetime& Life() const { return _life; }
    bool operator==(const Ref& other) const { return _life == other._life; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
