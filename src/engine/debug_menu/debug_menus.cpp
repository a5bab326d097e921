#include "engine/debug_menu/debug_menus.hpp"

#include <algorithm>

#include "engine/debug_menu/debug_panel.hpp"
#include "engine/debug_menu/debug_windows.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

void ForgetPlaces(std::vector<DebugControl>& controls) {
    for (DebugControl& control : controls) {
        // What is in a foldout that was not shown has no place either.
        if (!std::exchange(control.ScreenRect, {}).IsEmpty()) ForgetPlaces(control.Children);
    }
}

}  // namespace

DebugMenus::DebugMenus(Context& context) : _context(context) {
    context.Use<Renderer>().OnOverlay.Add(this, &DebugMenus::Draw);
}

DebugMenus::~DebugMenus() = default;

void DebugMenus::Add(DebugPanel& panel) {
    _panels.emplace_back(panel);
}

void DebugMenus::Update() {
    std::erase_if(_panels, [](const Ref<DebugPanel>& panel) { return !panel; });
    const auto isShown = [](const Ref<DebugPanel>& panel) { return panel->IsActive() && panel->IsVisible(); };
    // One more frame after the last panel has gone lets the windows know that it has.
    const bool wasShowing = std::exchange(_isShowing, std::ranges::any_of(_panels, isShown));
    if (!_isShowing && !wasShowing) return;

    if (!_windows) _windows = std::make_unique<DebugWindows>(_context);
    _windows->BeginFrame();
    for (const Ref<DebugPanel>& panel : _panels) {
        ForgetPlaces(panel->_controls);
        if (isShown(panel))
            _windows->Show(panel->_title, {panel->_corner, panel->_width, panel->_collapsed}, panel->_controls);
    }
    _windows->EndFrame();
}

void DebugMenus::Draw(Painter& painter) {
    if (_isShowing && _windows) _windows->Draw(painter);
}

}  // namespace engine
