#pragma once

#include <string>
#include <vector>

#include "engine/platform/draw_list.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/input_event.hpp"
#include "engine/platform/voice.hpp"

namespace engine {

// All that the engine asks of the device it runs on. The host outlives the engine.
class Host {
public:
    virtual ~Host() = default;

    virtual PixelSize WindowSize() const = 0;
    // The input since the last call, oldest first.
    virtual std::vector<InputEvent> TakeInput() = 0;
    // Brings up the on-screen keyboard of a device that has one, or puts it away.
    virtual void ShowKeyboard(bool shown) = 0;

    // A texture whose pixels are anything until UpdateTexture fills them.
    virtual TextureId CreateTexture(PixelSize size) = 0;
    // A texture that a pass can draw into.
    virtual TextureId CreateTarget(PixelSize size) = 0;
    // Replaces a region with these pixels, row by row from the top.
    virtual void UpdateTexture(TextureId texture, PixelRect region, std::vector<Pixel> pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // A load that takes many frames is over sooner if the host neither waits between them nor shows them all.
    virtual void SetLoading(bool /*loading*/) {}
    // False while nobody would see this frame, which spares the engine from drawing it.
    virtual bool WantsPicture() const = 0;
    virtual void Present(const DrawList& picture) = 0;

    // Plays an Ogg file. A voice that has ended may still be changed or stopped, to no effect.
    virtual VoiceId StartVoice(const std::string& file, const VoiceSettings& settings) = 0;
    virtual void ChangeVoice(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void StopVoice(VoiceId voice) = 0;

    virtual void PlayHaptic(HapticPreset preset) = 0;
};

}  // namespace engine
