#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/event.hpp"
#include "game/toolkit/service_locator.hpp"

namespace game {

// The synchronous, typed message bus. A subscription ends with its owner, or with Unsub of the same
// method of the same object.
//
//     _messenger.Sub<Mana>(this, &SpellService::UpdateMana);
//     _messenger.Pub(mana);
//
// A handler may publish, but must not subscribe or unsubscribe the type that is being delivered.
class Messenger : public IService, public engine::Tracked {
public:
    // Appends a method of the owner, or any callable, that takes a T by value or by const reference.
    template <class T, class Owner, class Callable>
    void Sub(Owner* owner, Callable handler) {
        Add(engine::KeyOf<T>(), Wrap<T>(owner, std::move(handler)));
    }

    // Removes the first equal handler, if there is one.
    template <class T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsub(Owner* owner, Method method) { Remove(engine::KeyOf<T>(), Wrap<T>(owner, method)); }

    // Calls T's handlers in the order of subscription. A handler's failure reaches the publisher.
    template <class T>
    void Pub(T message) {
        Deliver(engine::KeyOf<T>(), &message, engine::TypeName<T>());
    }

    void UnsubAll();
    int CallbacksCount() const;

private:
    using Callback = engine::Handler<const void*>;

    // One message type's handlers.
    struct Subscription {
        std::vector<std::shared_ptr<const Callback>> Callbacks;
        unsigned Version = 0;
    };

    template <class T, class Owner, class Callable>
    static Callback Wrap(Owner* owner, Callable callable) {
        return engine::Handler<const T&>(owner, std::move(callable))
            .template Taking<const void*>(
                [](const void* message) -> const T& { return *static_cast<const T*>(message); });
    }

    void Add(engine::TypeKey type, Callback callback);
    void Remove(engine::TypeKey type, const Callback& callback);
    void Deliver(engine::TypeKey type, const void* message, std::string_view name);

    std::unordered_map<engine::TypeKey, std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace game
