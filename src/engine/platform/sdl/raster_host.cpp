/*
 * Draws draw lists with SDL's renderer, into a window or into a texture that is read back as a
 * picture. Textures start as mere records: creating and updating them needs no renderer and just
 * notes sizes and patches. Prepare makes the SDL texture and applies the patches once a pass needs
 * it, or UploadTextures has it done ahead of time. OpenWindow or StartOffscreen has to come before
 * Window, Renderer and Rasterize are used.
 */
#include "engine/platform/sdl/raster_host.hpp"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/screen.hpp"
#include "engine/platform/sdl/sdl_error.hpp"

namespace engine {
namespace {

// Rasterize hands the list's vertices to SDL as they lie, so Vertex has to match SDL_Vertex field
// by field; this checks the size alone.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode PremultipliedBlend() {
    // The source colour already carries its alpha, so it is added whole: 128 at alpha 128 over 100
    // gives 128 + 100 * 127 / 255, about 178.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

// A phone's shape, most of the desktop's height.
PixelSize SizeForDesktop() {
    SDL_Rect desktop;
    Require(SDL_GetDisplayUsableBounds(0, &desktop), "Cannot measure the desktop");
    // A usable desktop of 1920 by 1080 gives fits of 1.6 and 0.506, hence a window of 547 by 972.
    // The 1 below keeps a large desktop from taking it past the design size.
    const Vec2 fit = 0.9f * Vec2(desktop.w, desktop.h) / Screen::SmallestSize;
    const Vec2 size = Screen::SmallestSize * std::min({fit.x, fit.y, 1.f});
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

// It then stays for the life of the process: the GL driver is slow to load, and leaks when it is unloaded.
void StartOffscreenVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // The override beats a driver named in the environment. Both hints have to be set before video
    // starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO), "Cannot draw offscreen");
    // Keeps a count of its own on the GL library, so that closing a window does not unload it.
    Require(SDL_GL_LoadLibrary(nullptr), "Cannot draw offscreen");
}

struct VideoSystem {
    VideoSystem() { Require(SDL_InitSubSystem(SDL_INIT_VIDEO), "There is no display"); }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// Members are destroyed in reverse order: the renderer goes before its window, and both before
// video shuts down.
struct RasterHost::Display {
    VideoSystem Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> Renderer{nullptr, SDL_DestroyRenderer};

    void Open(const std::string& title, PixelSize size, Uint32 windowFlags) {
        Window.reset(Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               size.Width, size.Height, windowFlags | SDL_WINDOW_OPENGL),
                              "Cannot open a window"));
        Renderer.reset(
            Required(SDL_CreateRenderer(Window.get(), -1, SDL_RENDERER_ACCELERATED), "Cannot start the renderer"));
        // Commands without a texture blend by this mode; textures get the same one in Load.
        Require(SDL_SetRenderDrawBlendMode(Renderer.get(), PremultipliedBlend()), "The renderer cannot blend");
    }
};

RasterHost::RasterHost() = default;
RasterHost::~RasterHost() = default;

void RasterHost::OpenWindow(const std::string& title, std::optional<PixelSize> size) {
#ifdef __LINUX__
    // Left to choose, SDL ends up on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
#endif
    _display = std::make_unique<Display>();
    // SizeForDesktop needs video to be running, which Display's constructor has seen to.
    _display->Open(title, size ? *size : SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Vertical sync where the driver has it. Asked through the renderer, SDL would imitate it elsewhere, at 60 Hz.
    SDL_GL_SetSwapInterval(1);
}

void RasterHost::StartOffscreen() {
    if (_display) return;
    StartOffscreenVideo();
    auto display = std::make_unique<Display>();
    display->Open("", {1, 1}, SDL_WINDOW_HIDDEN);
    // Stored only once it has opened, so that a failure leaves _display empty and a later call
    // starts afresh.
    _display = std::move(display);
}

SDL_Window* RasterHost::Window() const {
    return _display->Window.get();
}

SDL_Renderer* RasterHost::Renderer() const {
    return _display->Renderer.get();
}

TextureId RasterHost::CreateTexture(PixelSize size) {
    return Add({.Size = size});
}

TextureId RasterHost::CreateTarget(PixelSize size) {
    return Add({.Size = size, .IsTarget = true});
}

void RasterHost::UpdateTexture(TextureId texture, PixelRect region, std::vector<Pixel> pixels) {
    Texture& target = Find(texture);
    const bool fits = std::min({region.X, region.Y, region.Width, region.Height}) >= 0 &&
                      region.X + region.Width <= target.Size.Width && region.Y + region.Height <= target.Size.Height;
    if (!fits || pixels.size() != size_t(region.Width) * region.Height) {
        throw std::out_of_range("The pixels do not fit the texture's region");
    }
    // Prepare uploads the patches in this order, so a later one wins where they overlap. An empty
    // region passes the check and is dropped.
    if (!pixels.empty()) target.Patches.push_back({region, std::move(pixels)});
}

void RasterHost::DestroyTexture(TextureId texture) {
    _textures.erase(texture);
}

void RasterHost::UploadTextures() {
    StartOffscreen();
    // Prepare neither adds nor removes entries, so the map can be walked meanwhile.
    for (const auto& entry : _textures) Prepare(entry.first);
}

TextureId RasterHost::Add(Texture texture) {
    if (texture.Size.Width <= 0 || texture.Size.Height <= 0) throw std::invalid_argument("A texture needs a size");
    return _textures.emplace(TextureId{++_created}, std::move(texture)).first->first;
}

RasterHost::Texture& RasterHost::Find(TextureId id) {
    const auto found = _textures.find(id);
    if (found == _textures.end()) throw std::out_of_range(fmt::format("There is no texture {}", uint32_t(id)));
    return found->second;
}

void RasterHost::Load(Texture& texture) {
    const auto [width, height] = texture.Size;
    const int access = texture.IsTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    texture.Loaded.reset(
        Required(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height), "Cannot make a texture"),
        SDL_DestroyTexture);
    SDL_SetTextureBlendMode(texture.Loaded.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(texture.Loaded.get(), SDL_ScaleModeLinear);
}

SDL_Texture* RasterHost::Prepare(TextureId id) {
    // To SDL null means the window when it is a target, and plain colour when it is a source.
    if (id == TextureId::None) return nullptr;
    Texture& texture = Find(id);
    if (!texture.Loaded) Load(texture);
    for (const Patch& patch : std::exchange(texture.Patches, {})) {
        const SDL_Rect region = ToSdl(patch.Region);
        Require(SDL_UpdateTexture(texture.Loaded.get(), &region, patch.Pixels.data(), region.w * int(sizeof(Pixel))),
                "Cannot fill a texture");
    }
    return texture.Loaded.get();
}

void RasterHost::Rasterize(const DrawList& list, TextureId window) {
    SDL_Renderer* renderer = Renderer();
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    std::vector<int> indices;
    for (const DrawPass& pass : list.Passes()) {
        // A pass without a target goes to the texture given as the window, or to the real window
        // if that is None too.
        Require(SDL_SetRenderTarget(renderer, Prepare(pass.Target == TextureId::None ? window : pass.Target)),
                "Cannot draw into a texture");
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, pass.ClearColor.R, pass.ClearColor.G, pass.ClearColor.B, pass.ClearColor.A);
        SDL_RenderClear(renderer);

        for (const DrawCommand& command : pass.Commands) {
            // SDL checks every vertex that it is handed, so it is handed only the command's own.
            const auto first = list.Indices().begin() + command.FirstIndex;
            indices.assign(first, first + command.IndexCount);
            // A command needs at least one index. Indices 100, 102, 101 become 0, 2, 1, with three
            // vertices from 100 on. minmax returns copies here, so lowest stays the same while the
            // loop changes the indices.
            const auto [lowest, highest] = std::ranges::minmax(indices);
            for (int& index : indices) index -= lowest;

            const SDL_Rect clip = ToSdl(command.Clip);
            SDL_RenderSetClipRect(renderer, &clip);
            Require(SDL_RenderGeometry(renderer, Prepare(command.Texture), vertices + lowest, highest - lowest + 1,
                                       indices.data(), command.IndexCount),
                    "Cannot draw");
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
}

Picture RasterHost::RasterizeOffscreen(const DrawList& list, PixelSize size) {
    // This target lasts for one picture; the other overload draws into one that the caller keeps.
    const TextureId window = CreateTarget(size);
    Picture picture = RasterizeOffscreen(list, window, size);
    DestroyTexture(window);
    return picture;
}

Picture RasterHost::RasterizeOffscreen(const DrawList& list, TextureId window, PixelSize size) {
    StartOffscreen();
    Rasterize(list, window);

    Picture picture{size, std::vector<Pixel>(size_t(size.Width) * size.Height)};
    // Rasterize ends with the real window as the target, so the texture is set again for reading.
    // It has to be at least as large as the size asked for.
    SDL_SetRenderTarget(Renderer(), Prepare(window));
    const SDL_Rect corner{0, 0, size.Width, size.Height};
    Require(SDL_RenderReadPixels(Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(),
                                 size.Width * int(sizeof(Pixel))),
            "Cannot read the picture back");
    // A window shows no transparency, so whatever alpha the blending left is replaced.
    for (Pixel& pixel : picture.Pixels) pixel.A = 255;
    return picture;
}

}  // namespace engine
