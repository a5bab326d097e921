/*
 * Connects the engine to a real device through SDL. Run polls events, which Handle turns into
 * input queued until TakeInput collects it, then calls the frame callback and sleeps until the
 * next frame is due. Sound takes another path: SDL's audio thread calls Speaker::Fill, which pulls
 * samples from the mixer that StartVoice feeds. Being suspended stops both frames and audio, while
 * loading lifts the frame pacing and makes pictures rarer.
 */
#include "engine/platform/sdl/sdl_host.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/clock.hpp"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int SamplesPerBlock = 512;
constexpr PixelSize SmallestWindow{135, 240};
constexpr int SuspendedPollMilliseconds = 100;
constexpr std::chrono::milliseconds LoadingPictureInterval(200);

// The keys are named as SDL names them.
std::optional<Key> KeyOfEvent(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym >= SDLK_0 && event.keysym.sym <= SDLK_9) return std::nullopt;
    // SDL calls this key "Keypad Enter", which no enumerator can be spelled like, so it is mapped
    // by hand; the others go by their SDL name.
    const std::optional<Key> key =
        event.keysym.sym == SDLK_KP_ENTER ? Key::Return : ParseEnum<Key>(SDL_GetKeyName(event.keysym.sym));
    // Relies on the order of Key: those before Backspace count once however long they are held,
    // while Backspace and those after it repeat. An empty key compares as less and stays empty.
    return event.repeat && key < Key::Backspace ? std::nullopt : key;
}

}  // namespace

// Pulls the mixer's signal into the audio device, if there is one.
class SdlHost::Speaker {
public:
    explicit Speaker(Mixer& mixer) {
        const SDL_AudioSpec format{.freq = SampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = SamplesPerBlock,
                                   .callback = Fill,
                                   .userdata = &mixer};
        // No changes to the format are allowed, so SDL converts for the device and Fill can count
        // on stereo floats. On failure _device stays 0.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused; without this the callback would not run.
        SetPaused(false);
    }
    ~Speaker() {
        if (IsOpen()) SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return _device != 0; }
    void SetPaused(bool paused) {
        if (IsOpen()) SDL_PauseAudioDevice(_device, paused);
    }

private:
    static void Fill(void* mixer, Uint8* bytes, int count) {
        // The count is in bytes, and one Vec2 holds the left and right sample: 4096 bytes are 512
        // of them.
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), size_t(count) / sizeof(Vec2)});
    }

    SDL_AudioDeviceID _device = 0;
};

// The device's first vibration motor, if it has one.
class SdlHost::Motor {
public:
    Motor() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
        _canRumble = _haptic && SDL_HapticRumbleInit(_haptic) == 0;
    }
    ~Motor() {
        if (_haptic) SDL_HapticClose(_haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Rumble(float strength, Uint32 milliseconds) {
        if (_canRumble) SDL_HapticRumblePlay(_haptic, strength, milliseconds);
    }

private:
    SDL_Haptic* _haptic = nullptr;
    bool _canRumble = false;
};

SdlHost::SdlHost(const std::string& title, std::optional<PixelSize> size) : _mixer(SampleRate) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Mouse and fingers are both read as they are; an imitation of either would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    OpenWindow(title, size);
    SDL_SetWindowMinimumSize(Window(), SmallestWindow.Width, SmallestWindow.Height);
    _speaker = std::make_unique<Speaker>(_mixer);
    _motor = std::make_unique<Motor>();
}

// Defined here, where Speaker and Motor are complete. The mixer is declared before the speaker and
// so outlives it: the audio device is closed before the mixer that its callback reads is
// destroyed.
SdlHost::~SdlHost() = default;

void SdlHost::Run(const Clock& clock, const std::function<void(float)>& frame) {
    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (_isClosed) return;
        if (_isSuspended) {
            // Null leaves the event in the queue, so the poll above still handles it.
            SDL_WaitEventTimeout(nullptr, SuspendedPollMilliseconds);
            // Time spent out of sight must not reach the next frame as one huge step.
            last = Steady::now();
            continue;
        }
        const Steady::time_point now = Steady::now();
        frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());

        // While loading, frames follow each other without a pause; WantsPicture tells when one is
        // worth drawing.
        if (_loadingPictureDue) continue;
        const auto interval = Steady::duration(std::chrono::seconds(1)) / std::max(clock.TargetFrameRate(), 1);
        // A late frame moves the schedule instead of being caught up with. At a 20 ms interval,
        // after a due time of 100, a frame done at 112 sleeps until 120; one done at 150 goes on
        // at once.
        due = std::max(due + interval, Steady::now());
        std::this_thread::sleep_until(due);
    }
}

void SdlHost::Handle(const SDL_Event& event) {
    const auto addFinger = [&](TouchPhase phase) {
        // A touchpad's fingers move the mouse; they are not on the window.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const PixelSize size = WindowSize();
        const Vec2 pixels = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size.Width, size.Height);
        _input.emplace_back(TouchEvent{event.tfinger.fingerId, phase, pixels});
    };

    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetSuspended(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetSuspended(false); break;
        case SDL_WINDOWEVENT:
            // Every window event reads the flags anew, so minimising, hiding and coming back need
            // no cases of their own.
            SetSuspended(SDL_GetWindowFlags(Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
            break;
        case SDL_FINGERDOWN: addFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: addFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: addFinger(TouchPhase::Ended); break;
        // Sent with no button held too, so a Moved need not follow a Began.
        case SDL_MOUSEMOTION: AddMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            AddMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                     event.button.y);
            break;
        case SDL_MOUSEWHEEL: _input.emplace_back(WheelEvent{event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOfEvent(event.key)) _input.emplace_back(KeyEvent{*key});
            break;
        case SDL_TEXTINPUT: _input.emplace_back(TextEvent{event.text.text}); break;
    }
}

void SdlHost::AddMouse(TouchPhase phase, int x, int y) {
    // The mouse is reported in points, of which a dense display has fewer than pixels.
    PixelSize points;
    SDL_GetWindowSize(Window(), &points.Width, &points.Height);
    const PixelSize pixels = WindowSize();
    // A window 400 points and 800 pixels wide has density 2, so x = 100 becomes 200.
    const Vec2 density = Vec2(pixels.Width, pixels.Height) / Vec2(points.Width, points.Height);
    _input.emplace_back(TouchEvent{MouseFinger, phase, Vec2(x, y) * density});
}

void SdlHost::SetSuspended(bool suspended) {
    if (std::exchange(_isSuspended, suspended) != suspended) _speaker->SetPaused(suspended);
}

bool SdlHost::HasSound() const {
    return _speaker->IsOpen();
}

PixelSize SdlHost::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(Window(), &size.Width, &size.Height);
    return size;
}

std::vector<InputEvent> SdlHost::TakeInput() {
    return std::exchange(_input, {});
}

void SdlHost::ShowKeyboard(bool shown) {
    // A real keyboard's text input is always on.
    if (SDL_HasScreenKeyboardSupport()) shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlHost::UpdateTexture(TextureId texture, PixelRect region, std::vector<Pixel> pixels) {
    RasterHost::UpdateTexture(texture, region, std::move(pixels));
    // At once, so that the next sprite can be read into the same memory.
    UploadTextures();
}

void SdlHost::SetLoading(bool loading) {
    _loadingPictureDue = loading ? std::optional(Steady::now() + LoadingPictureInterval) : std::nullopt;
}

bool SdlHost::WantsPicture() const {
    return !_loadingPictureDue || Steady::now() >= *_loadingPictureDue;
}

void SdlHost::Present(const DrawList& picture) {
    Rasterize(picture);
    SDL_RenderPresent(Renderer());
    // Counts the interval from the end of this picture, so slow drawing cannot make the next one
    // due already.
    if (_loadingPictureDue) SetLoading(true);
}

VoiceId SdlHost::StartVoice(const std::string& file, const VoiceSettings& settings) {
    // With no device nothing calls Mix, so a voice started there would never advance.
    return HasSound() ? _mixer.Start(file, settings) : VoiceId::None;
}

void SdlHost::PlayHaptic(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return _motor->Rumble(0.3f, 30);
        case HapticPreset::MediumImpact: return _motor->Rumble(0.6f, 60);
        case HapticPreset::HeavyImpact: return _motor->Rumble(1, 120);
        case HapticPreset::RigidImpact: return _motor->Rumble(1, 25);
        case HapticPreset::SoftImpact: return _motor->Rumble(0.2f, 80);
        case HapticPreset::Selection: return _motor->Rumble(0.45f, 15);
        case HapticPreset::Failure: return _motor->Rumble(0.8f, 300);
    }
}

}  // namespace engine
