#pragma once

#include <string>
#include <string_view>

#include "game/data/records.hpp"

namespace game {

// The text of a boon as its card shows it. The text of a boon on a random rune takes the amount as {0} and the rune
// as {1}; that of BlockRandomRune only the rune, as {0}; that of a spell's card (SpellUpgrade, NewRecipe) is shown
// as written; any other only the amount, as {0}. Throws fmt::format_error for a text that these do not fill.
std::string FillBoonText(const BoonDTO& text, std::string_view amount, std::string_view rune);

// What the card of that boon puts into its text, in a designer's words: "{0} with the amount".
std::string_view BoonTextPlaces(BoonType type);

}  // namespace game
