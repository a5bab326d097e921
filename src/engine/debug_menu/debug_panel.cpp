/*
 * Builds a panel's controls through Configure when the component is created, registers it with
 * DebugMenus, and finds controls by their path of labels.
 */
#include "engine/debug_menu/debug_panel.hpp"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include <boost/core/demangle.hpp>
#include <fmt/core.h>

#include "engine/debug_menu/debug_menus.hpp"

namespace engine {
namespace {

DebugControl* FindIn(std::vector<DebugControl>& controls, std::string_view path) {
    const size_t slash = path.find('/');
    // The first of several equal labels wins. A label that itself holds a slash cannot be reached,
    // since the path is cut there.
    const auto found = std::ranges::find(controls, path.substr(0, slash), &DebugControl::Label);
    if (found == controls.end()) return nullptr;
    return slash == std::string_view::npos ? &*found : FindIn(found->Children, path.substr(slash + 1));
}

}  // namespace

void DebugPanel::OnCreate() {
    const std::string type = boost::core::demangle(typeid(*this).name());
    // Keeps what follows the last colon; without one, npos + 1 wraps to 0 and the whole name
    // stays.
    _title = type.substr(type.rfind(':') + 1);
    Use<DebugMenus>().Add(*this);
    Rebuild();
}

void DebugPanel::Rebuild() {
    DebugMenuBuilder builder;
    Configure(builder);
    // This ends every reference that Find gave out before.
    _controls = std::move(builder).Build();
}

DebugControl& DebugPanel::Find(std::string_view path) {
    DebugControl* control = FindIn(_controls, path);
    if (!control) throw std::out_of_range(fmt::format("{} has no control \"{}\"", _title, path));
    return *control;
}

}  // namespace engine
