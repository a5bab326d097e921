#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace test {

class Playtest;

// Something that coins buy in the menu, and the way to it.
struct Purchase {
    // The name of its tab, that tab's page, and the name of its row there.
    std::string Tab;
    engine::Ref<engine::Object> Page;
    std::string Row;
    float Price = 0;
    // How many coins of a stat's price one of its coins is worth.
    float Appeal = 1;
};

// The automatic player's judgement in the menu: of the stats, recipes, spell levels and chests on offer, the one
// that gives most for its price. There is none while that one is still being saved up for.
std::optional<Purchase> NextPurchase(const Playtest& game, bool wantsSpells);

}  // namespace test
