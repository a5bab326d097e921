#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/task.hpp"
#include "game/toolkit/service_locator.hpp"
#include "game/windows/framework/mediator.hpp"

namespace game {

class AssetProvider;
class UiRoot;

// What Get does with a window that it has just created.
enum class DoOnGet { None = 0, Show = 10, Hide = 20 };

// Creates the windows, hands them their services, keeps one of each class, and shows them. A window
// of class T is the template "GameData/GUI/T".
//
// Showing a Default window first hides every window up to Interrupt; showing an Interrupt or Root
// window hides every window up to Root; the pop-ups hide nothing.
class MediatorFactory : public IService, public engine::Tracked {
public:
    MediatorFactory(engine::Context& context, AssetProvider& assetProvider, ServiceLocator& serviceLocator,
                    bool autoConstructSpell);

    // Has this method called on every new window of its class. Its arguments are taken from the
    // registry at that moment; a bool is the auto-construct flag.
    template <class T, class... Args>
    void Inject(void (T::*construct)(Args...)) {
        _injections.push_back([this, construct](IMediator& window) {
            T* match = dynamic_cast<T*>(&window);
            if (match) (match->*construct)(Argument<std::remove_cvref_t<Args>>()...);
            return match != nullptr;
        });
    }

    // Builds and registers the two canvases under which the windows are placed.
    engine::Task<> CreateUIRoot();

    // The window of that class, created if there is none.
    template <class T>
    engine::Task<engine::Ref<T>> Get(DoOnGet action) {
        co_await Create(engine::TypeName<T>(), ControllerOf<T>, action);
        co_return Find<T>();
    }

    // The window of that class, if there is one.
    template <class T>
    engine::Ref<T> Find() const {
        return static_cast<T*>(Cached(engine::TypeName<T>()));
    }

    template <class T>
    engine::Task<> Show() {
        const engine::Ref<T> window = co_await Get<T>(DoOnGet::Hide);
        ShowMediator(window);
    }

    // Shows the last window that was not Default, and then the Default one before the current.
    void ShowPrevious();

private:
    using Window = engine::Ref<IMediator>;
    using Controller = Window (*)(const engine::Object&);

    struct Entry {
        std::string_view Class;
        MediatorFactory::Window Window;
    };

    template <class T>
    static Window ControllerOf(const engine::Object& object) {
        return object.GetComponent<T>();
    }

    template <class T>
    decltype(auto) Argument() const {
        if constexpr (std::is_same_v<T, bool>) {
            return _autoConstructSpell;
        } else {
            return _serviceLocator.Get<T>();
        }
    }

    engine::Task<> Create(std::string_view name, Controller controllerOf, DoOnGet action);
    engine::Task<std::string> LoadTemplate(std::string_view name);
    IMediator* Cached(std::string_view name) const;
    bool IsCached(const Window& window) const;
    void InitMediator(IMediator& window);
    void ShowMediator(Window window);
    void HideUpTo(MediatorType type);
    void AddMediatorToQueue(const Window& window);
    void CleanUp(IMediator& window);

    engine::Context& _context;
    AssetProvider& _assetProvider;
    ServiceLocator& _serviceLocator;
    bool _autoConstructSpell;
    std::vector<std::function<bool(IMediator&)>> _injections;

    std::vector<Entry> _mediators;
    engine::Ref<UiRoot> _uiOverlayRoot;
    engine::Ref<UiRoot> _uiCameraRoot;
    bool _spawnRoots = false;
    // The last two Default windows that were shown, oldest first, and the last of any other kind.
    std::deque<Window> _lastOpenMediators;
    Window _lastOpenRoot;
};

}  // namespace game
