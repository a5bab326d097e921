#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SystemList;

// One rule of a simulation. Its fields are injected from its list, by type:
//
//     class RegenSystem : public engine::System {
//     public:
//         using System::System;
//         void Run() override;
//
//     private:
//         Aspect& _aspect = Inject();
//         engine::Clock& _time = Inject();
//     };
class System : public Tracked {
public:
    explicit System(const SystemList& systems) : _systems(systems) {}
    virtual ~System() = default;

    virtual void Init() {}
    virtual void Run() {}
    virtual void Destroy() {}

protected:
    // Becomes a reference to whichever service the field asks for.
    struct Injection {
        template <class T>
        operator T&() const;
        const SystemList& Systems;
    };
    Injection Inject() const { return {_systems}; }

private:
    const SystemList& _systems;
};

// An ordered list of systems, and the services handed to them. Services are handed over first, then
// the systems are added, then the list is initialised once, run once a frame, and destroyed.
// A failure in a hook ends that pass and reaches the caller.
class SystemList {
public:
    explicit SystemList(Context& context) : _context(context) {}
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;

    // Hands over services, or the world's schema; they must outlive the list. A service that has a
    // method InjectFrom(const SystemList&) gets that call before the first init hook.
    template <class... T>
    SystemList& AddServices(T&... services) {
        (AddService(services), ...);
        return *this;
    }

    // A service of this list, or else a part of the engine.
    template <class T>
    T& Get() const {
        if constexpr (std::is_same_v<T, Context>) {
            return _context;
        } else {
            T* service = _services.Find<T>();
            return service ? *service : _context.Use<T>();
        }
    }

    // Constructs T(list, args...) and appends it.
    template <std::derived_from<System> T, class... Args>
    SystemList& Add(Args&&... args) {
        return Append(std::make_unique<T>(*this, std::forward<Args>(args)...));
    }

    // A module is a group of systems with a method AddTo(SystemList&).
    template <class Module>
    SystemList& AddModule(const Module& module) {
        module.AddTo(*this);
        return *this;
    }

    // Gives a service's Init(SystemList&) or Destroy() a place in the order.
    template <class T>
    SystemList& AddInitHook(T& service) {
        _initHooks.push_back([this, &service] { service.Init(*this); });
        return *this;
    }
    template <class T>
    SystemList& AddDestroyHook(T& service) {
        _destroyHooks.push_back([&service] { service.Destroy(); });
        return *this;
    }

    // Each calls its hooks in list order.
    void Init();
    void Run();
    void Destroy();

private:
    template <class T>
    void AddService(T& service) {
        _services.Lend(service);
        if constexpr (requires { service.InjectFrom(*this); }) {
            _injections.push_back([this, &service] { service.InjectFrom(*this); });
        }
    }
    SystemList& Append(std::unique_ptr<System> system);

    Context& _context;
    Context _services;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<std::function<void()>> _injections;
    std::vector<std::function<void()>> _initHooks;
    std::vector<std::function<void()>> _destroyHooks;
};

template <class T>
System::Injection::operator T&() const {
    return Systems.Get<std::remove_const_t<T>>();
}

}  // namespace engine
