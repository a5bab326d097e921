/*
 * Builds the parts of a running game in the order in which they depend on each other, steps them
 * once a frame and takes them down. The parts live in the Context base and reach one another
 * through it or through references passed here. A frame takes time and input first, then runs game
 * code, then lays out the interface, and so draws what the same frame has changed.
 */
#include "engine/runtime/engine.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/animation/animator.hpp"
#include "engine/async/scheduler.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/register_audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/debug_menu/debug_menus.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "engine/ui/register_ui.hpp"

namespace engine {

Engine::Engine(Host& host, Log& log, const Folders& folders, uint64_t seed) {
    // Preferences and analytics have their files in this folder. A failure to create it is logged
    // and does not stop the start.
    log.Guard([&folders] { std::filesystem::create_directories(folders.Data); });

    Lend(log);
    Lend(host);
    // A part must be added after those that its constructor is given, as Add returns a reference
    // to the finished part.
    Clock& clock = Add<Clock>();
    Random& random = Add<Random>(seed);
    Add<Scheduler>(clock, log);
    Add<Tweens>(clock, log, random);

    Add<Input>(Add<Screen>(host.WindowSize()));
    Add<Preferences>(folders.Data + "/prefs.json", log);
    Add<Analytics>(folders.Data + "/analytics.jsonl", log);
    Add<Attribution>();
    Add<Haptics>(host);
    Add<ExitStatus>(log);

    Add<Resources>(*this, folders.Assets, folders.Baked);
    Add<Audio>(folders.Baked);
    Add<Sprites>(folders.Baked);
    Add<Fonts>(*this);
    Add<Renderer>(*this);

    RegisterEngineComponents(Add<ComponentTypes>());
    Add<Canvases>(Add<Scenes>(*this).Root());
    Add<PointerDispatcher>(*this);
    Add<DebugMenus>(*this);
}

void RegisterEngineComponents(ComponentTypes& types) {
    RegisterRenderComponents(types);
    RegisterAudioComponents(types);
    RegisterAnimationComponents(types);
    RegisterUiComponents(types);
}

// The scenes are cleared here because destroy steps may still use the parts, which go only with
// the base class, after this body.
Engine::~Engine() {
    Use<Scheduler>().StopAll();
    Use<Scenes>().Clear();
    // Those that the destroy steps started.
    Use<Scheduler>().StopAll();
}

void Engine::Frame(float seconds) {
    Log& log = Use<Log>();
    Host& host = Use<Host>();
    Scenes& scenes = Use<Scenes>();

    // Zero, negative and NaN seconds all count as no time.
    Use<Clock>().Advance(seconds > 0 ? std::min(seconds, LongestFrame) : 0);
    Use<Screen>().Resize(host.WindowSize());
    Use<Input>().BeginFrame(host.TakeInput());
    log.Guard([this] { Use<DebugMenus>().Update(); });
    log.Guard([this] { Use<PointerDispatcher>().Dispatch(); });

    scenes.Update();
    Use<Scheduler>().Run();
    Use<Tweens>().Update();
    scenes.LateUpdate();
    scenes.FinishFrame();
    log.Guard([this] { Use<Canvases>().LayOut(); });

    Use<Audio>().Update();
    Use<Preferences>().Commit();
    if (host.WantsPicture()) log.Guard([this] { Draw(); });
}

void Engine::Draw() {
    Use<Host>().Present(Use<Renderer>().Draw());
}

}  // namespace engine
