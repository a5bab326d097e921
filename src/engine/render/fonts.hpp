#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/text.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Context;

// The two typefaces: their measures, in ems, and a cache of their glyphs as pictures. Measuring
// rasterises nothing. Needs the Host and the Resources from its context.
class Fonts {
public:
    // The outline's width, in ems.
    static constexpr float OutlineWidth = 0.1f;

    struct Picture {
        TextureRegion Region;
        // In ems from the pen.
        Rect Quad;
    };
    struct Glyph {
        Picture Fill;
        Picture Outline;
    };

    explicit Fonts(Context& context);
    ~Fonts();

    float Advance(Font font, char32_t code);
    float Kerning(Font font, char32_t left, char32_t right);
    // How far the middle of a capital lies above the baseline.
    float CapMiddle(Font font);
    // The sprite that a text's sprite tag names in GameData/TextSprites; none when it is not there.
    Sprite InlineSprite(std::string_view name);

    // A glyph that is sharp at about so many pixels to the em. It lasts until the next call.
    const Glyph& Rasterise(Font font, char32_t code, float pixelSize);
    // Lets go of the glyphs that only the last picture still needed.
    void BeginPicture() { _fullSheets.clear(); }
    // How many glyphs have been rasterised so far.
    size_t RasterCount() const { return _rasterCount; }

private:
    class Face;
    struct Coverage;

    Face& FaceOf(Font font);
    // The face that has this glyph: the font's own if it can be.
    Face& FaceFor(Font font, char32_t code);
    void MakeRoom(PixelSize size);
    Picture Store(const Coverage& coverage, int pixelSize);

    Context& _context;
    std::array<std::unique_ptr<Face>, 2> _faces;

    // The cache is one sheet, filled row by row, and begun afresh when it is full.
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unique_ptr<Texture> _sheet;
    std::vector<std::unique_ptr<Texture>> _fullSheets;
    PixelRect _row;
    size_t _rasterCount = 0;
    // A text asks for all of its glyphs at one size.
    std::optional<float> _lastPixelSize;
    int _lastRasterSize = 0;
};

}  // namespace engine
