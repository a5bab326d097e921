/*
 * Gathers a picture's triangles into shared vertex and index arrays, with commands that mark out
 * runs of indices. BeginPass must come before Add, which extends the last command while texture
 * and clip stay the same. Clear keeps the memory of the command lists for later passes to take up.
 */
#include "engine/platform/draw_list.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

Pixel Pixel::From(Color color, float additive) {
    const float alpha = Clamp01(color.A);
    // Adding 0.5 rounds to nearest: a value of 0.5 at alpha 0.5 gives 64.25, stored as 64.
    // Additive 1 makes the stored alpha 0 but leaves the colours as they are.
    const auto channel = [alpha](float value) { return uint8_t(Clamp01(value) * alpha * 255 + 0.5f); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(1 - additive)};
}

void DrawList::Clear() {
    for (; !_passes.empty(); _passes.pop_back()) {
        _passes.back().Commands.clear();
        _spareCommands.push_back(std::move(_passes.back().Commands));
    }
    _vertices.clear();
    _indices.clear();
}

void DrawList::BeginPass(TextureId target, Pixel clearColor) {
    _passes.push_back({target, clearColor});
    if (_spareCommands.empty()) return;
    _passes.back().Commands = std::move(_spareCommands.back());
    _spareCommands.pop_back();
}

void DrawList::Add(TextureId texture, PixelRect clip, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (_passes.empty()) throw std::logic_error("Triangles were drawn before any pass began");
    if (indices.empty() || clip.Width <= 0 || clip.Height <= 0) return;

    std::vector<DrawCommand>& commands = _passes.back().Commands;
    if (commands.empty() || commands.back().Texture != texture || commands.back().Clip != clip) {
        // Starts with no indices; the line below counts them for new and extended commands alike.
        commands.push_back({texture, clip, int(_indices.size()), 0});
    }
    commands.back().IndexCount += int(indices.size());
    // Taken before the new vertices go in: with 4 present, indices 0, 1, 2 become 4, 5, 6.
    const int offset = int(_vertices.size());
    const auto added = _indices.insert(_indices.end(), indices.begin(), indices.end());
    std::for_each(added, _indices.end(), [offset](int& index) { index += offset; });
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(TextureId texture, PixelRect clip, std::span<const Vertex, 4> corners) {
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr int Triangles[] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, corners, Triangles);
}

}  // namespace engine
