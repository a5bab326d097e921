#pragma once

#include <memory>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class DebugPanel;
class DebugWindows;
class Painter;

// Runs the developer panels, over everything else. Until one is shown it costs nothing.
class DebugMenus : public Tracked {
public:
    // Needs the Renderer from its context.
    explicit DebugMenus(Context& context);
    ~DebugMenus();

    void Add(DebugPanel& panel);
    // Comes before anything else reads the frame's input, since it withholds the touches that land on a panel.
    void Update();

private:
    void Draw(Painter& painter);

    Context& _context;
    std::vector<Ref<DebugPanel>> _panels;
    std::unique_ptr<DebugWindows> _windows;
    bool _isShowing = false;
};

}  // namespace engine
