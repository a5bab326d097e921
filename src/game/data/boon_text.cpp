/*
 * Both functions sort the boon's type through FillingOf, so the places that BoonTextPlaces
 * describes stay in step with the values that FillBoonText passes.
 */
#include "game/data/boon_text.hpp"

#include <fmt/core.h>

namespace game {
namespace {

// What a card puts into the text of a boon.
enum class Filling { Amount, AmountAndRune, Rune, Nothing };

Filling FillingOf(BoonType type) {
    switch (type) {
        case BoonType::RandomRuneCostIncrease:
        case BoonType::RandomRuneDamageIncrease: return Filling::AmountAndRune;
        case BoonType::BlockRandomRune: return Filling::Rune;
        case BoonType::SpellUpgrade:
        case BoonType::NewRecipe: return Filling::Nothing;
        default: return Filling::Amount;
    }
}

}  // namespace

std::string FillBoonText(const BoonDTO& text, std::string_view amount, std::string_view rune) {
    // The text is known only at run time, so a malformed one throws here; a value that it leaves
    // out is ignored without an error.
    const auto fill = [&](const auto&... values) { return fmt::format(fmt::runtime(text.Description), values...); };
    switch (FillingOf(text.Type)) {
        case Filling::AmountAndRune: return fill(amount, rune);
        case Filling::Rune: return fill(rune);
        // Skips the formatter, so braces stay as written: "{{" shows both here, and one in the
        // other cases.
        case Filling::Nothing: return text.Description;
        case Filling::Amount: break;
    }
    return fill(amount);
}

std::string_view BoonTextPlaces(BoonType type) {
    switch (FillingOf(type)) {
        case Filling::AmountAndRune: return "{0} with the amount and {1} with the rune";
        case Filling::Rune: return "{0} with the rune, and nothing else";
        case Filling::Nothing: return "nothing: the text is shown as written";
        case Filling::Amount: break;
    }
    return "{0} with the amount, and nothing else";
}

}  // namespace game
