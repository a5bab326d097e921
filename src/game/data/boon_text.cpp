#include "game/data/boon_text.hpp"

#include <fmt/core.h>

namespace game {

std::string FillBoonText(const BoonDTO& text, std::string_view amount, std::string_view rune) {
    const auto fill = [&](const auto&... values) { return fmt::format(fmt::runtime(text.Description), values...); };
    switch (text.Type) {
        case BoonType::RandomRuneCostIncrease:
        case BoonType::RandomRuneDamageIncrease: return fill(amount, rune);
        case BoonType::BlockRandomRune: return fill(rune);
        case BoonType::SpellUpgrade:
        case BoonType::NewRecipe: return text.Description;
        default: return fill(amount);
    }
}

std::string_view BoonTextPlaces(BoonType type) {
    switch (type) {
        case BoonType::RandomRuneCostIncrease:
        case BoonType::RandomRuneDamageIncrease: return "{0} with the amount and {1} with the rune";
        case BoonType::BlockRandomRune: return "{0} with the rune, and nothing else";
        case BoonType::SpellUpgrade:
        case BoonType::NewRecipe: return "nothing: the text is shown as written";
        default: return "{0} with the amount, and nothing else";
    }
}

}  // namespace game
