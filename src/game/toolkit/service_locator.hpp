#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"

namespace game {

// Marks what the registry may hold.
class IService {
protected:
    ~IService() = default;
};

// The game's services by type. Start-up fills it once; nothing is ever removed.
class ServiceLocator {
public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    // The services it owns go in the reverse order of their registration.
    ~ServiceLocator();

    // Registers a service that is owned elsewhere, replacing whatever was stored under T.
    template <std::derived_from<IService> T>
    T& Reg(T& service) {
        Entry& entry = _servicesMap[engine::KeyOf<T>()] = {&service};
        if constexpr (std::derived_from<T, engine::Tracked>) entry.Life = service.Life();
        return service;
    }

    // Registers a service and takes it over.
    template <std::derived_from<IService> T>
    T& Reg(std::unique_ptr<T> service) {
        T& registered = Reg<T>(*service);
        _owned.emplace_back(std::move(service));
        return registered;
    }

    // Constructs a service and registers it.
    template <std::derived_from<IService> T, class... Args>
    T& Make(Args&&... args) {
        return Reg(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& Get() const {
        IService* service = Find(engine::KeyOf<T>());
        if (!service) ThrowMissing(engine::TypeName<T>());
        return static_cast<T&>(*service);
    }

    template <class T>
    bool Has() const {
        return Find(engine::KeyOf<T>()) != nullptr;
    }

private:
    struct Entry {
        IService* Service = nullptr;
        engine::Lifetime Life;
    };

    IService* Find(engine::TypeKey key) const;
    [[noreturn]] static void ThrowMissing(std::string_view type);

    std::unordered_map<engine::TypeKey, Entry> _servicesMap;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace game
