#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/debug_menu/debug_menu_builder.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// The base of a developer panel: a window, titled with the class's name, that holds the controls
// which Configure adds. It is built on creation and shown while it is visible and active.
class DebugPanel : public Component {
public:
    const std::string& Title() const { return _title; }
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible) { _isVisible = visible; }

    // The control with this label; "Spawn/Select" is the control "Select" in the foldout "Spawn". A missing one throws.
    DebugControl& Find(std::string_view path);

protected:
    virtual void Configure(DebugMenuBuilder& builder) = 0;
    // Replaces the controls by running Configure again.
    void Rebuild();
    // An override must call this one.
    void OnCreate() override;

private:
    friend class DebugMenus;

    // The window's top left corner, in screen units from the screen's top left.
    Vec2 _corner{40, 200};
    float _width = 760;
    // Starts as a title bar alone.
    bool _collapsed = false;

    std::string _title;
    std::vector<DebugControl> _controls;
    bool _isVisible = true;

    ENGINE_FIELDS(DebugPanel, Component, _corner, _width, _collapsed);
};

}  // namespace engine
