#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/platform/host.hpp"
#include "engine/platform/picture.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// What both hosts share: textures, and turning a draw list into pixels with SDL's renderer. Until a
// texture is drawn it is only a description, so a host that never draws needs no graphics at all.
class RasterHost : public Host {
public:
    TextureId CreateTexture(PixelSize size) override;
    TextureId CreateTarget(PixelSize size) override;
    void UpdateTexture(TextureId texture, PixelRect region, std::vector<Pixel> pixels) override;
    void DestroyTexture(TextureId texture) override;

    size_t TextureCount() const { return _textures.size(); }
    // Hands the graphics driver all pixels that wait for their texture to be drawn.
    void UploadTextures();

protected:
    RasterHost();
    ~RasterHost() override;

    // Opens a window on the desktop, at a size that fits it unless one is given.
    void OpenWindow(const std::string& title, std::optional<PixelSize> size);
    SDL_Window* Window() const;
    SDL_Renderer* Renderer() const;

    // Draws the window's passes into `window`, a target that stands in for it, or into the real one.
    void Rasterize(const DrawList& list, TextureId window = TextureId::None);
    // Draws without a display.
    Picture RasterizeOffscreen(const DrawList& list, PixelSize size);
    // The same into a target of the caller's; only so much of its top left corner is read back.
    Picture RasterizeOffscreen(const DrawList& list, TextureId window, PixelSize size);

private:
    struct Display;
    struct Patch {
        PixelRect Region;
        std::vector<Pixel> Pixels;
    };
    struct Texture {
        PixelSize Size;
        bool IsTarget = false;
        std::vector<Patch> Patches;
        std::shared_ptr<SDL_Texture> Loaded;
    };

    // Does nothing where there is a window.
    void StartOffscreen();
    TextureId Add(Texture texture);
    Texture& Find(TextureId id);
    SDL_Texture* Prepare(TextureId id);
    void Load(Texture& texture);

    std::unique_ptr<Display> _display;
    std::unordered_map<TextureId, Texture> _textures;
    uint32_t _created = 0;
};

}  // namespace engine
