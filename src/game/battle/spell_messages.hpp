#pragma once

#include <vector>

#include "game/data/messages.hpp"

namespace game {

inline constexpr char WildMagickName[] = "Wild Magick";

// The rune that occurs most often; None when several do, or there is none.
ElementType GetMainElement(const std::vector<ElementType>& runes);

// The request to cast a spell with these runes.
SpellMessage MakeSpellMessage(const SpellDTO& spell, const std::vector<ElementType>& runes);

// The request to cast runes that spell nothing: one hit, which is stronger the more runes there are.
SpellMessage MakeWildSpellMessage(const PlayerDTO& player, const std::vector<ElementType>& runes);

}  // namespace game
