#pragma once

#include <utility>

#include "engine/platform/sdl/raster_host.hpp"

namespace engine {

// The host for tests: input is injected, sounds and haptics are recorded, and nothing is drawn
// until a picture is asked for. Time is whatever the caller hands to the engine.
class HeadlessHost : public RasterHost {
public:
    struct Sound {
        // The file's name without folder and extension, such as "music".
        std::string Name;
        // As last changed.
        VoiceSettings Settings;
        bool IsStopped = false;
    };

    explicit HeadlessHost(PixelSize size) : _size(size) {}

    void Resize(PixelSize size) { _size = size; }
    // The engine sees the event in its next frame.
    void Inject(InputEvent event) { _input.push_back(std::move(event)); }
    // Has the engine build its draw list in every frame, as it does for a window.
    void SetWantsPicture(bool wanted) { _wantsPicture = wanted; }
    const DrawList& LastPresented() const { return _presented; }
    // The last list presented, as the real renderer draws it.
    Picture Screenshot() { return RasterizeOffscreen(_presented, _size); }
    // Draws it into a target of the window's size instead, and waits until that is done.
    void DrawInto(TextureId target) { RasterizeOffscreen(_presented, target, {1, 1}); }

    // Everything played so far, oldest first.
    const std::vector<Sound>& Sounds() const { return _sounds; }
    const std::vector<HapticPreset>& PlayedHaptics() const { return _haptics; }
    // For a long run, in which that record would grow without end.
    void StopRecording() { _isRecording = false; }
    bool IsKeyboardShown() const { return _isKeyboardShown; }

    PixelSize WindowSize() const override { return _size; }
    std::vector<InputEvent> TakeInput() override { return std::exchange(_input, {}); }
    void ShowKeyboard(bool shown) override { _isKeyboardShown = shown; }
    bool WantsPicture() const override { return _wantsPicture; }
    void Present(const DrawList& picture) override { _presented = picture; }
    VoiceId StartVoice(const std::string& file, const VoiceSettings& settings) override;
    void ChangeVoice(VoiceId voice, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void PlayHaptic(HapticPreset preset) override;

private:
    Sound& SoundOf(VoiceId voice) { return _sounds.at(size_t(voice) - 1); }

    PixelSize _size;
    std::vector<InputEvent> _input;
    DrawList _presented;
    std::vector<Sound> _sounds;
    std::vector<HapticPreset> _haptics;
    bool _isRecording = true;
    bool _wantsPicture = false;
    bool _isKeyboardShown = false;
};

}  // namespace engine
