#pragma once

#include "engine/core/math.hpp"
#include "engine/platform/draw_list.hpp"

namespace engine {

// The game's screen, measured in design units from the bottom left, and where it lies in the
// window. It grows on one axis to follow the window's shape; past its largest size it is centred
// between bars.
class Screen {
public:
    static constexpr Vec2 SmallestSize{1080, 1920};
    static constexpr Vec2 LargestSize{1440, 2520};

    explicit Screen(PixelSize window) { Resize(window); }

    void Resize(PixelSize window);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    // Pixels per design unit.
    float Density() const { return _density; }
    PixelSize WindowSize() const { return _window; }
    // The part of the window that is not bars.
    PixelRect Viewport() const { return _viewport; }

    // Between design units and the window's pixels from the top left.
    Vec2 ToPixels(Vec2 units) const { return Origin() + Vec2(units.x, -units.y) * _density; }
    Vec2 ToUnits(Vec2 pixels) const { return (pixels - Origin()) * Vec2(1, -1) / _density; }

private:
    Vec2 Origin() const { return Vec2(_viewport.X, _viewport.Y + _viewport.Height); }

    PixelSize _window;
    PixelRect _viewport;
    Vec2 _size;
    float _density;
};

}  // namespace engine
