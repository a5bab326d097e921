#pragma once

#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"

namespace engine {
struct Folders;
}

namespace game {

// Reads every template that the table at `hubPath` lists as the battle or a window would build it,
// without keeping anything, so that a broken enemy or projectile stops the start instead of leaving a
// room empty or a spell in the air. It reads on threads of its own, each with its own readers, while
// the window opens or the services are made; what they share with the game, the component types and the
// sprites, they only read.
class TemplateCheck {
public:
    // The table that the game's start-up names.
    static constexpr char HubPath[] = "GameData/PrefabHub";

    TemplateCheck(engine::Context& context, const std::string& hubPath);
    // With component types and sprites of its own, so that it can begin before the game has its context: the
    // process starts it before it opens its window.
    TemplateCheck(const engine::Folders& folders, const std::string& hubPath);
    TemplateCheck(const TemplateCheck&) = delete;
    TemplateCheck& operator=(const TemplateCheck&) = delete;
    ~TemplateCheck();

    const std::string& Hub() const { return _hubPath; }
    // Waits for the reading to end, lets go of all that it read with, and throws the first mistake in the
    // table's order, which names the file and the field. Once more, it throws the same.
    void Finish();

private:
    // What a reader reads with. It is its own, so that nothing that the reading made outlives it.
    struct Workspace {
        engine::Log Log;
        engine::Context Context;
    };
    // Each reads every so many of the templates, and stops at its first mistake.
    struct Reader {
        std::unique_ptr<Workspace> Space = std::make_unique<Workspace>();
        std::exception_ptr Failure;
        size_t FailedAt = 0;
        std::thread Thread;
    };

    void Start(engine::Context& context);
    void Join();

    std::string _hubPath;
    // What the second constructor makes for itself.
    std::unique_ptr<engine::Context> _own;
    std::vector<std::unique_ptr<Reader>> _readers;
    // The first mistake, kept when the readers are gone.
    std::exception_ptr _failure;
};

}  // namespace game
