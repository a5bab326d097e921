#pragma once

#include <optional>

namespace game {

// What the command line says about the start-up object's flags; an empty one stays as the template
// has it. A part of the context.
struct StartupFlags {
    std::optional<bool> WildMagick;
    std::optional<bool> AutoAttack;
    std::optional<bool> DoNotShowCheat;
    std::optional<bool> DoNotShowTutorial;
    std::optional<bool> AutoConstructSpell;
};

}  // namespace game
