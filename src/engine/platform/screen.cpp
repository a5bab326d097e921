#include "engine/platform/screen.hpp"

#include <algorithm>

namespace engine {

void Screen::Resize(PixelSize window) {
    _window = {std::max(window.Width, 1), std::max(window.Height, 1)};
    const Vec2 pixels(_window.Width, _window.Height);
    const Vec2 fit = pixels / SmallestSize;
    _density = std::min(fit.x, fit.y);
    // The axis that fits is set, not divided back, so that it is exact.
    const Vec2 whole = fit.x < fit.y ? Vec2(SmallestSize.x, pixels.y * SmallestSize.x / pixels.x)
                                     : Vec2(pixels.x * SmallestSize.y / pixels.y, SmallestSize.y);
    _size = glm::clamp(whole, SmallestSize, LargestSize);

    const int width = RoundToInt(_size.x * _density);
    const int height = RoundToInt(_size.y * _density);
    _viewport = {(_window.Width - width) / 2, (_window.Height - height) / 2, width, height};
}

}  // namespace engine
