#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/debug_menu/debug_menu_builder.hpp"
#include "engine/platform/draw_list.hpp"

struct ImGuiContext;

namespace engine {

class Painter;
class Texture;

// Shows controls in Dear ImGui's windows: feeds it our touches and paints its triangles. It works
// in screen units, like the rest of the interface, but from the top left.
class DebugWindows {
public:
    // How a window first appears.
    struct Placement {
        Vec2 Corner;
        float Width;
        bool Collapsed;
    };

    explicit DebugWindows(Context& context);
    ~DebugWindows();

    void BeginFrame();
    void Show(const std::string& title, const Placement& placement, std::vector<DebugControl>& controls);
    // Carries out what the controls were told in this frame.
    void EndFrame();
    void Draw(Painter& painter);

private:
    void FeedInput();
    bool IsOverWindow(Vec2 position) const;
    void ShowControls(std::vector<DebugControl>& controls);
    void ShowValue(const DebugControl& control);
    void ShowChoice(const DebugControl& control, int value);
    void Change(const DebugControl& control, double value);
    Rect ToScreen(Vec2 topLeft, Vec2 size) const;
    const Texture& FontTexture();

    Context& _context;
    ImGuiContext* _gui;
    std::unique_ptr<Texture> _fontTexture;
    // What the windows covered in the last frame.
    std::vector<Rect> _areas;
    // They wait for the frame's end, where they may throw or rebuild a panel without harm.
    std::vector<std::function<void()>> _actions;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
