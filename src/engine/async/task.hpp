#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/ref.hpp"

namespace engine {

class Scheduler;

namespace detail {

struct Strand;

// What every coroutine frame of a task knows. Frames that await each other form one strand.
struct PromiseBase {
    PromiseBase() = default;
    // The compiler passes the coroutine's arguments; for a method the first is its object.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::derived_from<First, Tracked>) Owner = first.Life();
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    // Makes this frame the innermost of its caller's strand.
    void Enter(PromiseBase& caller);

    std::coroutine_handle<> Frame;
    Strand* Home = nullptr;
    PromiseBase* Caller = nullptr;
    Lifetime Owner;
    std::exception_ptr Error;
};

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { Result.emplace(std::move(value)); }
    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

}  // namespace detail

// A coroutine on the frame loop. It does nothing until it is awaited or started (Scheduler::Start,
// Component::Spawn, Component::StartRoutine), and then runs at once up to its first wait. A failure
// reaches whoever awaits it, or else the log.
//
// A task that is a method of a Tracked object ends, with all that await it, when that object is
// destroyed; its locals go a frame later, so their destructors must not use that object. Take
// arguments by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        using detail::Promise<T>::Promise;
        Task get_return_object() {
            this->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise) _promise->Frame.destroy();
    }

    bool await_ready() const { return false; }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) {
        _promise->Enter(caller.promise());
    }
    T await_resume() {
        if (_promise->Error) std::rethrow_exception(_promise->Error);
        if constexpr (!std::is_void_v<T>) return std::move(*_promise->Result);
    }

private:
    friend class Scheduler;
    explicit Task(promise_type& promise) : _promise(&promise) {}

    promise_type* _promise;
};

// A script: a task without a result.
using Routine = Task<>;

// What a task waits for. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    Wait(float seconds, bool unscaled) : _seconds(seconds), _unscaled(unscaled) {}

    bool await_ready() const { return false; }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) const {
        Begin(*caller.promise().Home);
    }
    void await_resume() const {}

private:
    void Begin(detail::Strand& strand) const;

    float _seconds;
    bool _unscaled;
};

using Seconds = std::chrono::duration<float>;

inline Wait NextFrame() {
    return {0, true};
}

// Waits on game time, which stands still in a pause.
inline Wait Delay(float seconds) {
    return {seconds, false};
}

inline Wait Delay(Seconds time) {
    return Delay(time.count());
}

inline Wait UnscaledDelay(float seconds) {
    return {seconds, true};
}

}  // namespace engine
