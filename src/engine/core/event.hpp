#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

// A callable that belongs to an owner and ends with it. Two handlers are equal when they call the
// same method of the same object, so a subscriber keeps no token to unsubscribe with.
template <class... Args>
class Handler {
public:
    template <std::derived_from<Tracked> Owner, class Callable>
    Handler(Owner* owner, Callable callable) : _owner(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(sizeof callable == sizeof _method);
            std::memcpy(_method.data(), &callable, sizeof callable);
            _call = [owner, callable](Args... args) { (owner->*callable)(std::forward<Args>(args)...); };
        } else {
            _call = std::move(callable);
        }
    }

    // The same handler, owner and identity included, called with something that `convert` turns into its argument.
    template <class Other, class Convert>
    Handler<Other> Taking(Convert convert) && {
        return {std::move(_owner), _method, [call = std::move(_call), convert](Other value) { call(convert(value)); }};
    }

    void operator()(Args... args) const { _call(std::forward<Args>(args)...); }
    bool IsAlive() const { return _owner.IsAlive(); }
    bool BelongsTo(const Tracked& owner) const { return _owner == owner.Life(); }
    bool operator==(const Handler& other) const {
        return _owner == other._owner && _method == other._method && _method != Method{};
    }

private:
    template <class...>
    friend class Handler;
    using Method = std::array<std::byte, 2 * sizeof(void*)>;

    Handler(Lifetime owner, Method method, std::function<void(Args...)> call)
        : _owner(std::move(owner)), _method(method), _call(std::move(call)) {}

    Lifetime _owner;
    Method _method{};
    std::function<void(Args...)> _call;
};

// An observer list. Raising it calls the listeners it had at that moment, in order, so a listener
// may add and remove listeners freely. A listener ends with its owner.
//
//     button.OnClick.Add(this, &Shop::Buy);
//     button.OnClick.Remove(this, &Shop::Buy);
template <class... Args>
class Event {
public:
    // Adds a method of the owner, or any callable that should live as long as the owner.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        Edit().emplace_back(owner, std::move(callable));
    }

    // Removes one listener that calls this method of this owner.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        List& list = Edit();
        const auto found = std::find(list.begin(), list.end(), Handler<Args...>(owner, method));
        if (found != list.end()) list.erase(found);
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const auto& handler) { return handler.BelongsTo(*owner); });
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) {
            if (handler.IsAlive()) handler(args...);
        }
    }

    size_t ListenerCount() const {
        if (!_list) return 0;
        return std::count_if(_list->begin(), _list->end(), [](const auto& handler) { return handler.IsAlive(); });
    }

private:
    using List = std::vector<Handler<Args...>>;

    // The list to change: a copy while a raise walks the current one.
    List& Edit() {
        if (!_list) {
            _list = std::make_shared<List>();
        } else if (_list.use_count() > 1) {
            _list = std::make_shared<List>(*_list);
        }
        std::erase_if(*_list, [](const auto& handler) { return !handler.IsAlive(); });
        return *_list;
    }

    std::shared_ptr<List> _list;
};

}  // namespace engine
