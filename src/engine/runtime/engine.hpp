#pragma once

#include <cstdint>

#include "engine/core/clock.hpp"
#include "engine/core/context.hpp"
#include "engine/platform/folders.hpp"

namespace engine {

class ComponentTypes;
class Host;
class Log;

// One running game's engine: it owns the parts and steps them through a frame. The host and the
// log outlive it, so that what goes wrong while it shuts down is still heard of.
class Engine : public Context {
public:
    // After a stall, a frame counts as no longer than this many seconds.
    static constexpr float LongestFrame = Clock::LongestFrame;

    Engine(Host& host, Log& log, const Folders& folders, uint64_t seed);
    ~Engine();

    // The only way time passes. A failure inside is logged and ends only the step it is in.
    void Frame(float seconds);
    // Presents the game as it stands. Frame does so whenever the host wants a picture.
    void Draw();
};

// The engine's own components, which every template may name.
void RegisterEngineComponents(ComponentTypes& types);

}  // namespace engine
