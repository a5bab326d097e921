#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/headless/headless_host.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/listing.hpp"

namespace test {

class TempFolder;

struct SimulationSettings {
    // At this size a pixel is a screen unit.
    engine::PixelSize Size{1080, 1920};
    uint64_t Seed = 1;
    // By default a temporary folder, and the game's own assets.
    std::string DataFolder;
    std::string AssetsFolder;
};

// An engine on the headless host, and a hand to play it with. Positions are in screen units from
// the bottom left, like the positions of the interface's objects.
class Simulation {
public:
    explicit Simulation(SimulationSettings settings = {});
    virtual ~Simulation();

    engine::Engine& Engine() const;
    engine::HeadlessHost& Host() const { return *_host; }
    template <class T>
    T& Use() const {
        return Engine().Use<T>();
    }
    operator engine::Context&() const { return Engine(); }
    const std::string& DataFolder() const { return _folders.Data; }
    uint64_t Seed() const { return _settings.Seed; }

    // Shuts the engine down, as closing the window does.
    void Stop();
    // Stops, and starts a new engine and host on the same data folder.
    virtual void Restart();

    // Sixty frames a second unless this says otherwise.
    void SetFrameRate(int rate) { _frameSeconds = 1.f / float(rate); }
    void Step(int frames = 1);
    void Run(float seconds);
    // Runs until the condition holds; false if it does not within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    // Each of these runs the frames that the engine needs to see it.
    void TouchDown(engine::Vec2 position, engine::FingerId finger = 0);
    void TouchMove(engine::Vec2 position, engine::FingerId finger = 0);
    void TouchUp(engine::Vec2 position, engine::FingerId finger = 0);
    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void Press(engine::Key key);
    void Type(std::string text);
    void Resize(engine::PixelSize size);

    std::vector<engine::UiItem> Texts() const { return engine::ListVisibleTexts(Engine()); }
    std::vector<engine::UiItem> Controls() const { return engine::ListReachableControls(Engine()); }
    // Whether some visible text draws this one, blanks and line breaks aside: cut off by an ellipsis, it does not.
    bool Shows(std::string_view text) const;
    // The first control that a tap can reach with this name or, failing that, this label. A name may
    // follow those of any of its ancestors: "ShopMediator/Buy".
    std::optional<engine::UiItem> FindControl(std::string_view name) const;
    // Taps that control through the real hit test. When there is none, throws and says which there are.
    void Tap(std::string_view name);

    // Builds a template, given as JSON text, under `parent` or in the active scene.
    engine::Object& Build(std::string json, engine::Object* parent = nullptr);
    template <class T>
    T& Build(std::string json, engine::Object* parent = nullptr) {
        return Build(std::move(json), parent).GetComponent<T>();
    }

    // The game as it stands, through the real renderer. No time passes.
    engine::Picture Screenshot();
    void Screenshot(const std::string& file) { Screenshot().Save(file); }

    engine::Log& Log() { return _log; }
    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

protected:
    // Every frame goes through here.
    virtual void Frame(float seconds) { Engine().Frame(seconds); }

private:
    void Start();
    void Touch(engine::TouchPhase phase, engine::Vec2 position, engine::FingerId finger);
    int FramesIn(float seconds) const;

    SimulationSettings _settings;
    std::unique_ptr<TempFolder> _temporaryData;
    engine::Folders _folders;
    std::vector<std::string> _errors;
    engine::Log _log;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<engine::Engine> _engine;
    float _frameSeconds = 1.f / 60;
    int _builtCount = 0;
};

}  // namespace test
