#include "engine/render/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/files.hpp"
#include "engine/platform/host.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

constexpr int SheetSize = 2048;
constexpr int MeasureSize = 1024;
constexpr int LargestGlyph = 384;

// Glyphs come in a few sizes only, and small ones with pixels to spare: those are then sharp at any
// position between pixels, and while their text swells a little.
int RasterSize(float pixelSize) {
    const float wanted = std::clamp(std::min(pixelSize * 1.35f, pixelSize + 20), 8.f, float(LargestGlyph));
    constexpr float StepsPerDoubling = 3;
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * StepsPerDoubling) / StepsPerDoubling));
}

// A round pen with a soft edge, in a square of pixels.
class Pen {
public:
    // Rows are whole runs of this length, for each of which the compiler needs only a few instructions.
    static constexpr int Run = 8;

    explicit Pen(float radius)
        : Reach(CeilToInt(radius)), Width((2 * Reach / Run + 1) * Run), _depths(Width * (2 * Reach + 1)) {
        for (int i = 0; i < int(_depths.size()); ++i) {
            const float distance = glm::length(Vec2(i % Width - Reach, i / Width - Reach));
            _depths[i] = int16_t(RoundToInt((radius - distance) * 255));
        }
    }

    // Inks a paper from `corner` on. How much of the pixel below the pen's centre is covered tells how far
    // beyond that centre the shape's edge lies.
    void Press(int16_t* corner, int paperWidth, int16_t covered) const {
        for (int y = 0; y <= 2 * Reach; ++y) {
            for (int x = 0; x < Width; x += Run)
                PressRun(corner + y * paperWidth + x, &_depths[y * Width + x], covered);
        }
    }

    const int Reach;
    const int Width;

private:
    static void PressRun(int16_t* __restrict ink, const int16_t* __restrict depths, int16_t covered) {
        for (int i = 0; i < Run; ++i) ink[i] = std::max(ink[i], int16_t(depths[i] + covered));
    }

    // How deep in the pen each pixel lies, in 255ths.
    std::vector<int16_t> _depths;
};

// Keeps the font library started.
struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

// How much of each pixel a shape covers, row by row from the top, with a clear margin.
struct Fonts::Coverage {
    // The top left corner from the pen, y down.
    glm::ivec2 Corner{0};
    int Width = 0, Height = 0;
    std::vector<uint8_t> Values;

    Coverage(glm::ivec2 corner, glm::ivec2 size)
        : Corner(corner), Width(size.x), Height(size.y), Values(size.x * size.y) {}
    uint8_t& At(int x, int y) { return Values[y * Width + x]; }
    uint8_t At(int x, int y) const { return Values[y * Width + x]; }

    // The shape as if a round pen of this radius had gone along its edge.
    Coverage Grown(float radius) const {
        const Pen pen(radius);
        Coverage grown(Corner - pen.Reach, glm::ivec2(Width, Height) + 2 * pen.Reach);
        // The last row of the pen may reach a run beyond the end.
        std::vector<int16_t> ink(grown.Values.size() + Pen::Run);
        for (int y = 1; y + 1 < Height; ++y) {
            for (int x = 1; x + 1 < Width; ++x) {
                if (At(x, y) == 0) continue;
                if (std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) == 255) {
                    ink[(y + pen.Reach) * grown.Width + x + pen.Reach] = 255;
                } else {
                    pen.Press(&ink[y * grown.Width + x], grown.Width, At(x, y));
                }
            }
        }
        std::transform(ink.begin(), ink.end() - Pen::Run, grown.Values.begin(),
                       [](int depth) { return uint8_t(std::min(depth, 255)); });
        return grown;
    }
};

// One font file.
class Fonts::Face {
public:
    explicit Face(std::string file) : _file(std::move(file)), _bytes(ReadFile(_file)), _measured(Open()) {
        int bottom = 0, top = 0;
        TTF_GlyphMetrics32(_measured.get(), 'H', nullptr, nullptr, &bottom, &top, nullptr);
        _capMiddle = float(bottom + top) / 2 / MeasureSize;
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(_measured.get(), code); }
    float CapMiddle() const { return _capMiddle; }

    float Advance(char32_t code) {
        const auto [entry, isNew] = _advances.try_emplace(code);
        if (isNew) TTF_GlyphMetrics32(_measured.get(), code, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return float(entry->second) / MeasureSize;
    }

    float Kerning(char32_t left, char32_t right) {
        if (std::max(left, right) > 0xffff || !Has(left) || !Has(right)) return 0;
        const auto [entry, isNew] = _kernings.try_emplace(left << 16 | right);
        if (isNew) {
            // Only whole runs are kerned by a font's modern tables. The bars keep overhangs out of the measure.
            const uint16_t a = uint16_t(left), b = uint16_t(right);
            entry->second = Width({'|', a, b, '|', 0}) - Width({'|', '|', 0}) - Advance(left) - Advance(right);
        }
        return entry->second;
    }

    Coverage Rasterise(char32_t code, int size) {
        if (!_drawn) _drawn = Open();
        TTF_SetFontSize(_drawn.get(), size);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(_drawn.get(), code, &left, nullptr, nullptr, &top, nullptr);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Shaded(_drawn.get(), code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface) return Coverage({0, 0}, {2, 2});

        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        const auto at = [&](glm::ivec2 point) { return pixels[point.y * surface->pitch + point.x]; };
        glm::ivec2 first(surface->w, surface->h), last(0);
        for (glm::ivec2 point(0); point.y < surface->h; ++point.y) {
            for (point.x = 0; point.x < surface->w; ++point.x) {
                if (at(point) > 0) first = glm::min(first, point), last = glm::max(last, point);
            }
        }
        first = glm::min(first, last);

        // The surface spans the line, and grows where the glyph reaches out to the left or the top.
        const glm::ivec2 pen(std::max(0, -left), std::max(top, TTF_FontAscent(_drawn.get())));
        Coverage coverage(first - pen - 1, last - first + 3);
        for (int y = 1; y + 1 < coverage.Height; ++y) {
            for (int x = 1; x + 1 < coverage.Width; ++x) coverage.At(x, y) = at(first + glm::ivec2(x, y) - 1);
        }
        return coverage;
    }

private:
    using Handle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    Handle Open() const {
        Handle font(TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), int(_bytes.size())), /*freesrc=*/1, MeasureSize),
                    TTF_CloseFont);
        if (!font) throw std::runtime_error(fmt::format("{}: {}", _file, TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    float Width(std::initializer_list<uint16_t> text) const {
        int width = 0;
        TTF_SizeUNICODE(_measured.get(), text.begin(), &width, nullptr);
        return float(width) / MeasureSize;
    }

    FontLibrary _library;
    std::string _file;
    // Left in the file, every glyph would be fetched in many small reads.
    std::string _bytes;
    Handle _measured;
    Handle _drawn{nullptr, TTF_CloseFont};
    float _capMiddle = 0;
    std::unordered_map<char32_t, int> _advances;
    std::unordered_map<uint32_t, float> _kernings;
};

Fonts::Fonts(Context& context) : _context(context) {}

Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t code) {
    return FaceFor(font, code).Advance(code);
}

float Fonts::Kerning(Font font, char32_t left, char32_t right) {
    return FaceOf(font).Kerning(left, right);
}

float Fonts::CapMiddle(Font font) {
    return FaceOf(font).CapMiddle();
}

Sprite Fonts::InlineSprite(std::string_view name) {
    const auto table = _context.Use<Resources>().Load<std::map<std::string, Sprite>>("GameData/TextSprites");
    const auto found = table->find(std::string(name));
    return found == table->end() ? Sprite() : found->second;
}

const Fonts::Glyph& Fonts::Rasterise(Font font, char32_t code, float pixelSize) {
    if (std::exchange(_lastPixelSize, pixelSize) != pixelSize) _lastRasterSize = RasterSize(pixelSize);
    const int size = _lastRasterSize;
    const uint64_t key = uint64_t(font) << 48 | uint64_t(size) << 32 | code;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    ++_rasterCount;
    const Coverage fill = FaceFor(font, code).Rasterise(code, size);
    const Coverage outline = fill.Grown(OutlineWidth * float(size));
    // Room for both at once, so that they share a sheet.
    MakeRoom({fill.Width + outline.Width, outline.Height});
    const Glyph glyph{Store(fill, size), Store(outline, size)};
    return _glyphs[key] = glyph;
}

Fonts::Face& Fonts::FaceOf(Font font) {
    std::unique_ptr<Face>& face = _faces.at(size_t(font));
    if (!face) {
        const char* name = font == Font::Title ? "title" : "body";
        face = std::make_unique<Face>(fmt::format("{}/fonts/{}.otf", _context.Use<Resources>().BakedFolder(), name));
    }
    return *face;
}

Fonts::Face& Fonts::FaceFor(Font font, char32_t code) {
    Face& own = FaceOf(font);
    return own.Has(code) ? own : FaceOf(font == Font::Title ? Font::Body : Font::Title);
}

void Fonts::MakeRoom(PixelSize size) {
    if (_row.Width + size.Width > SheetSize) _row = {0, _row.Y + _row.Height, 0, 0};
    if (_sheet && _row.Y + size.Height <= SheetSize) return;
    if (_sheet) _fullSheets.push_back(std::move(_sheet));
    _sheet = std::make_unique<Texture>(_context.Use<Host>(), PixelSize{SheetSize, SheetSize});
    _glyphs.clear();
    _row = {};
}

Fonts::Picture Fonts::Store(const Coverage& coverage, int pixelSize) {
    const PixelRect area{_row.Width, _row.Y, coverage.Width, coverage.Height};
    _row.Width += area.Width;
    _row.Height = std::max(_row.Height, area.Height);

    std::vector<Pixel> pixels(coverage.Values.size());
    std::ranges::transform(coverage.Values, pixels.begin(), [](uint8_t v) { return Pixel{v, v, v, v}; });
    _sheet->Update(area, std::move(pixels));

    // The quad ends in the middle of the clear margin, so that filtering reads nothing beyond it.
    const Vec2 size = Vec2(area.Width, area.Height) - 1.f;
    const Vec2 place = Vec2(area.X, area.Y) + 0.5f;
    const Vec2 bottomLeft = Vec2(coverage.Corner.x, -coverage.Corner.y - area.Height) + 0.5f;
    return {{_sheet->Id(), {place / float(SheetSize), (place + size) / float(SheetSize)}},
            {bottomLeft / float(pixelSize), (bottomLeft + size) / float(pixelSize)}};
}

}  // namespace engine
