/*
 * Turns each appended system into an init and a destroy hook, so that service hooks can stand
 * between them.
 */
#include "engine/ecs/systems.hpp"

namespace engine {

SystemList& SystemList::Append(std::unique_ptr<System> system) {
    // Captures the system itself, since the pointer to it is moved away below.
    _initHooks.push_back([&added = *system] { added.Init(); });
    _destroyHooks.push_back([&added = *system] { added.Destroy(); });
    _systems.push_back(std::move(system));
    return *this;
}

void SystemList::Init() {
    for (const auto& inject : _injections) inject();
    for (const auto& hook : _initHooks) hook();
}

void SystemList::Run() {
    for (const auto& system : _systems) system->Run();
}

void SystemList::Destroy() {
    // The hooks are taken out first, so a second call finds none.
    for (const auto& hook : std::exchange(_destroyHooks, {})) hook();
}

}  // namespace engine
