/*
 * Maps each message type to its list of handlers and calls them synchronously. Add and Remove
 * raise the list's version on every change, and Deliver compares versions after each handler to
 * catch a change made during delivery. Handlers whose owner is gone are skipped, and are dropped
 * at the next Add for that type.
 */
#include "game/toolkit/messenger.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace game {

void Messenger::Add(engine::TypeKey type, Callback callback) {
    std::shared_ptr<Subscription>& subscription = _subscriptions[type];
    if (!subscription) subscription = std::make_shared<Subscription>();
    std::erase_if(subscription->Callbacks, [](const auto& other) { return !other->IsAlive(); });
    subscription->Callbacks.push_back(std::make_shared<Callback>(std::move(callback)));
    ++subscription->Version;
}

void Messenger::Remove(engine::TypeKey type, const Callback& callback) {
    const auto entry = _subscriptions.find(type);
    if (entry == _subscriptions.end()) return;
    auto& callbacks = entry->second->Callbacks;
    // Only the first match goes, so a method subscribed twice needs two removals.
    const auto found = std::ranges::find_if(callbacks, [&](const auto& other) { return *other == callback; });
    if (found == callbacks.end()) return;
    callbacks.erase(found);
    ++entry->second->Version;
    // A delivery in progress still holds the Subscription, so it sees the raised version even
    // after the map entry is gone.
    if (callbacks.empty()) _subscriptions.erase(entry);
}

void Messenger::Deliver(engine::TypeKey type, const void* message, std::string_view name) {
    const auto entry = _subscriptions.find(type);
    if (entry == _subscriptions.end()) return;

    // Both are held, so that a handler that breaks the rule gets an error and nothing worse.
    const std::shared_ptr<Subscription> subscription = entry->second;
    const unsigned version = subscription->Version;
    for (size_t i = 0; i < subscription->Callbacks.size(); ++i) {
        const std::shared_ptr<const Callback> callback = subscription->Callbacks[i];
        if (callback->IsAlive()) (*callback)(message);
        // Checked after the handler returns; once this throws, the remaining handlers don't get
        // the message.
        if (subscription->Version != version) {
            throw std::logic_error(fmt::format("The handlers of {} changed while it was being delivered", name));
        }
    }
}

void Messenger::UnsubAll() {
    _subscriptions.clear();
}

// Counts live handlers only, so it can be lower than the number stored.
int Messenger::CallbacksCount() const {
    int count = 0;
    for (const auto& [type, subscription] : _subscriptions) {
        for (const auto& callback : subscription->Callbacks) count += callback->IsAlive();
    }
    return count;
}

}  // namespace game
