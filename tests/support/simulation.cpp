/*
 * Runs an engine on a headless host, where time passes only in the frames that a caller asks for.
 * Input is injected into the host and followed by one frame, so that the engine sees each event
 * before the next arrives. Waits are counted in frames at the current rate, not in real time.
 * Settings, folders, log and collected errors outlive a restart; the engine and its host do not.
 */
#include "support/simulation.hpp"

#include <algorithm>

#include "engine/platform/screen.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "support/temp_folder.hpp"

namespace test {

using engine::FingerId;
using engine::TouchPhase;
using engine::Vec2;

Simulation::Simulation(SimulationSettings settings) : _settings(std::move(settings)) {
    if (_settings.DataFolder.empty()) _temporaryData = std::make_unique<TempFolder>();
    _folders = engine::Folders::BesideExecutable(_temporaryData ? _temporaryData->Path() : _settings.DataFolder);
    if (!_settings.AssetsFolder.empty()) _folders.Assets = _settings.AssetsFolder;
    // Added once here and not in Start, because the log outlives the engine: a sink added at each
    // Restart would record every later error several times.
    _log.AddSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) _errors.emplace_back(text);
    });
    Start();
}

// Defined here, where TempFolder is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
Simulation::~Simulation() = default;

engine::Engine& Simulation::Engine() const {
    if (!_engine) throw std::logic_error("The engine has been stopped");
    return *_engine;
}

void Simulation::Start() {
    // The engine is built on a reference to the host, so the old engine must be gone before this
    // line replaces its host. Restart sees to that by calling Stop first.
    _host = std::make_unique<engine::HeadlessHost>(_settings.Size);
    _engine = std::make_unique<engine::Engine>(*_host, _log, _folders, _settings.Seed);
}

void Simulation::Stop() {
    _engine.reset();
}

void Simulation::Restart() {
    Stop();
    Start();
}

int Simulation::FramesIn(float seconds) const {
    return engine::RoundToInt(seconds / _frameSeconds);
}

void Simulation::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(_frameSeconds);
}

void Simulation::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last, so a time of 0
    // still checks it once, without running a frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Simulation::Touch(TouchPhase phase, Vec2 position, FingerId finger) {
    _host->Inject(engine::TouchEvent{finger, phase, Use<engine::Screen>().ToPixels(position)});
    Step();
}

void Simulation::TouchDown(Vec2 position, FingerId finger) {
    Touch(TouchPhase::Began, position, finger);
}

void Simulation::TouchMove(Vec2 position, FingerId finger) {
    Touch(TouchPhase::Moved, position, finger);
}

void Simulation::TouchUp(Vec2 position, FingerId finger) {
    Touch(TouchPhase::Ended, position, finger);
}

void Simulation::Tap(Vec2 position) {
    TouchDown(position);
    TouchUp(position);
}

void Simulation::Drag(Vec2 from, Vec2 to, float seconds) {
    TouchDown(from);
    // At 60 frames a second, 0.1 s is 6 frames: five moves, at 1/5 to 5/5 of the way, and a
    // release six frames after the touch began. At least one move is made, which also keeps the
    // division below from dividing by zero.
    const int moves = std::max(FramesIn(seconds) - 1, 1);
    for (int i = 1; i <= moves; ++i) TouchMove(engine::Lerp(from, to, float(i) / float(moves)));
    TouchUp(to);
}

void Simulation::Press(engine::Key key) {
    _host->Inject(engine::KeyEvent{key});
    Step();
}

void Simulation::Type(std::string text) {
    _host->Inject(engine::TextEvent{std::move(text)});
    Step();
}

void Simulation::Resize(engine::PixelSize size) {
    // Kept in the settings too, so that the host made by a later Restart has the new size.
    _settings.Size = size;
    _host->Resize(size);
    Step();
}

engine::Object& Simulation::Build(std::string json, engine::Object* parent) {
    // Each build gets a path of its own, Built1, Built2 and so on, so that it does not override
    // the template of an earlier one.
    const engine::Template<> source{"Built" + std::to_string(++_builtCount)};
    Use<engine::Resources>().Override(source.Path, std::move(json));
    return Use<engine::Scenes>().Instantiate(source, parent);
}

engine::Picture Simulation::Screenshot() {
    Engine().Draw();
    return _host->Screenshot();
}

}  // namespace test
