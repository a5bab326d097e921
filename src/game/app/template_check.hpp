#pragma once

#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"

namespace game {

// Reads every template that the table at `hubPath` lists as the battle or a window would build it,
// without keeping anything, so that a broken enemy or projectile stops the start instead of leaving a
// room empty or a spell in the air. It reads on threads of its own, each with its own readers, while
// the services are made; what they share with the game, the component types and the sprites, they only read.
class TemplateCheck {
public:
    TemplateCheck(engine::Context& context, const std::string& hubPath);
    TemplateCheck(const TemplateCheck&) = delete;
    TemplateCheck& operator=(const TemplateCheck&) = delete;
    ~TemplateCheck();

    // Waits for the reading to end, and throws the first mistake in the table's order, which names the
    // file and the field.
    void Finish();

private:
    // Each reads every so many of the templates, and stops at its first mistake.
    struct Reader {
        engine::Log Log;
        engine::Context Context;
        std::exception_ptr Failure;
        size_t FailedAt = 0;
        std::thread Thread;
    };

    void Join();

    std::vector<std::unique_ptr<Reader>> _readers;
};

}  // namespace game
