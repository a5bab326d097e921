/*
 * Window requests run through Create, which loads a template, picks its canvas, injects the
 * services and only then lists the window in _mediators. Lookups, hiding and the way back all
 * consult that list, and CleanUp takes a window off it when the window ends. Loading can suspend,
 * so what was tested before a co_await is tested again after it.
 */
#include "game/windows/framework/mediator_factory.hpp"

#include <stdexcept>

#include "engine/scene/scenes.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/widgets/ui_roots.hpp"

namespace game {
namespace {

using engine::Scenes;
using engine::Task;
using engine::Template;

constexpr std::string_view AdditionalPath = "GameData/GUI/";
constexpr std::string_view UIOverlayRootPath = "UiOverlayRoot";
constexpr std::string_view UICameraRootPath = "UiCameraRoot";
// One place for the current Default window and one for its predecessor, so the front of a full
// queue is where ShowPrevious goes back to.
constexpr size_t RememberedWindows = 2;

}  // namespace

MediatorFactory::MediatorFactory(engine::Context& context, AssetProvider& assetProvider, ServiceLocator& serviceLocator,
                                 bool autoConstructSpell)
    : _context(context),
      _assetProvider(assetProvider),
      _serviceLocator(serviceLocator),
      _autoConstructSpell(autoConstructSpell) {}

Task<> MediatorFactory::CreateUIRoot() {
    const std::string overlay = co_await LoadTemplate(UIOverlayRootPath);
    const std::string cameraSpace = co_await LoadTemplate(UICameraRootPath);
    // A second caller may have built the canvases during the loads. Nothing waits between this
    // test and setting the flag, so only one pair is made.
    if (_spawnRoots) co_return;

    auto& scenes = _context.Use<Scenes>();
    _uiOverlayRoot = _serviceLocator.Reg(scenes.Instantiate(Template<UiOverlayRoot>{overlay}));
    _uiCameraRoot = _serviceLocator.Reg(scenes.Instantiate(Template<UiCameraSpaceRoot>{cameraSpace}));
    _spawnRoots = true;
}

void MediatorFactory::ShowPrevious() {
    std::erase_if(_lastOpenMediators, [this](const Window& window) { return !IsCached(window); });
    if (_lastOpenMediators.empty()) return;
    // This goes first, because showing a Root or Interrupt window hides the Default ones too.
    if (IsCached(_lastOpenRoot)) ShowMediator(_lastOpenRoot);

    // Copied before pop_front destroys the element. With A, B queued, A leaves the front and
    // ShowMediator adds it at the back, giving B, A, so a second call returns to B.
    const Window previous = _lastOpenMediators.front();
    _lastOpenMediators.pop_front();
    ShowMediator(previous);
    previous->Show();
}

// A window that already exists is left as it is, whatever the action. The entry keeps name as a
// view, so its characters must outlive the window.
Task<> MediatorFactory::Create(std::string_view name, Controller controllerOf, DoOnGet action) {
    if (Cached(name)) co_return;
    if (!_spawnRoots) co_await CreateUIRoot();
    Template<> source;
    source.Path = co_await LoadTemplate(name);
    // Another request may have made the window while this one waited.
    if (Cached(name)) co_return;

    auto& scenes = _context.Use<Scenes>();
    const UiRoot& root = controllerOf(scenes.Inspect(source))->IsCameraSpace() ? *_uiCameraRoot : *_uiOverlayRoot;
    const Window window = controllerOf(scenes.Instantiate(source, root.GetObject()));
    // Comes before the entry and the subscription, so a window whose construct method throws is
    // never listed.
    InitMediator(*window);
    _mediators.push_back({name, window});
    window->OnCleanUp.Add(this, &MediatorFactory::CleanUp);

    if (action == DoOnGet::Show) ShowMediator(window);
    if (action == DoOnGet::Hide) window->Hide();
}

Task<std::string> MediatorFactory::LoadTemplate(std::string_view name) {
    std::string path = std::string(AdditionalPath).append(name);
    const Template<> source = co_await _assetProvider.Load(path);
    if (!source) throw std::runtime_error("There is no window template " + path);
    co_return path;
}

IMediator* MediatorFactory::Cached(std::string_view name) const {
    const auto found = std::ranges::find(_mediators, name, &Entry::Class);
    return found == _mediators.end() ? nullptr : found->Window.Get();
}

bool MediatorFactory::IsCached(const Window& window) const {
    return std::ranges::find(_mediators, window, &Entry::Window) != _mediators.end();
}

// Stops at the first injection whose dynamic_cast fits, so one for a base class would also claim
// derived windows registered after it. A window that none fits is kept, without services.
void MediatorFactory::InitMediator(IMediator& window) {
    try {
        for (const auto& inject : _injections) {
            if (inject(window)) return;
        }
    } catch (...) {
        // Half made, it would cover the screen with nobody to hide it.
        window.SceneObject().DestroyImmediate();
        throw;
    }
}

void MediatorFactory::ShowMediator(Window window) {
    switch (window->MediatorType()) {
        case MediatorType::Default: HideUpTo(MediatorType::Interrupt); break;
        case MediatorType::Interrupt:
        case MediatorType::Root: HideUpTo(MediatorType::Root); break;
        default: break;
    }
    AddMediatorToQueue(window);
    // HideUpTo may just have hidden this very window, since it is listed too, so Show comes last.
    window->Show();
}

// Compares the enum's numbers: with Interrupt, 30, the kinds 10, 15 and 30 are hidden while 50 and
// 60 stay.
void MediatorFactory::HideUpTo(MediatorType type) {
    // A copy, since a window may end when it is hidden.
    for (const Entry& entry : std::vector(_mediators)) {
        if (entry.Window && entry.Window->MediatorType() <= type) entry.Window->Hide();
    }
}

void MediatorFactory::AddMediatorToQueue(const Window& window) {
    if (window->MediatorType() != MediatorType::Default) {
        _lastOpenRoot = window;
        return;
    }
    if (_lastOpenMediators.size() >= RememberedWindows) _lastOpenMediators.pop_front();
    _lastOpenMediators.push_back(window);
}

// The histories may still hold the window; ShowPrevious checks them against _mediators before
// using them.
void MediatorFactory::CleanUp(IMediator& window) {
    window.OnCleanUp.Remove(this, &MediatorFactory::CleanUp);
    std::erase_if(_mediators, [&](const Entry& entry) { return entry.Window.Get() == &window; });
}

}  // namespace game
