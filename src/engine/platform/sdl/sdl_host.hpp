#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/platform/mixer.hpp"
#include "engine/platform/sdl/raster_host.hpp"

union SDL_Event;

namespace engine {

class Clock;

// The host of a real device: a window, its input, the loudspeaker and the vibration motor.
class SdlHost : public RasterHost {
public:
    // Throws when there is no display. Sound and vibration are simply absent where they cannot be had.
    SdlHost(const std::string& title, std::optional<PixelSize> size);
    ~SdlHost() override;

    // Calls `frame` with the seconds passed, at the clock's target rate, until the window is closed
    // or the process is told to end. While the window is out of sight there are no frames and no sound.
    void Run(const Clock& clock, const std::function<void(float)>& frame);
    bool HasSound() const;

    PixelSize WindowSize() const override;
    std::vector<InputEvent> TakeInput() override;
    void ShowKeyboard(bool shown) override;
    void UpdateTexture(TextureId texture, PixelRect region, std::vector<Pixel> pixels) override;
    void SetLoading(bool loading) override;
    bool WantsPicture() const override;
    void Present(const DrawList& picture) override;
    VoiceId StartVoice(const std::string& file, const VoiceSettings& settings) override;
    void ChangeVoice(VoiceId voice, const VoiceSettings& settings) override { _mixer.Change(voice, settings); }
    void StopVoice(VoiceId voice) override { _mixer.Stop(voice); }
    void PlayHaptic(HapticPreset preset) override;

private:
    using Steady = std::chrono::steady_clock;
    class Speaker;
    class Motor;

    void Handle(const SDL_Event& event);
    void AddMouse(TouchPhase phase, int x, int y);
    void SetSuspended(bool suspended);

    Mixer _mixer;
    std::unique_ptr<Speaker> _speaker;
    std::unique_ptr<Motor> _motor;
    std::vector<InputEvent> _input;
    // While loading: when the next picture is due.
    std::optional<Steady::time_point> _loadingPictureDue;
    bool _isSuspended = false;
    bool _isClosed = false;
};

}  // namespace engine
