/*
 * Turns a spell, its level and the figures of a cast into the five text lines of the spell's page.
 * The helpers choose the wording, and SpellFigures rounds the numbers and fixes the order of the
 * lines.
 */
#include "game/windows/spells/spell_figures.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"
#include "game/data/messages.hpp"
#include "game/data/records.hpp"

namespace game {
namespace {

// The listed spells count as healing whatever their value; the others need to target the mage
// himself and have a value above zero.
bool Heals(const SpellDTO& spell, float value) {
    switch (spell.Id) {
        case SpellId::SelfHealing:
        case SpellId::MassHealing:
        case SpellId::PeriodicHealingSpell:
        case SpellId::TemporaryHealthSpell: return true;
        // A ward gains a heal or a shield with its levels; the mage never damages himself.
        default: return spell.TargetType == TargetType::Self && value > 0;
    }
}

// What the spell does beyond its first level.
std::string EffectName(const SpellDTO& spell, int level) {
    if (spell.Id == SpellId::PoisonSpell) return "PeriodicDamage";
    if (spell.Id == SpellId::StoneStun) return "Stun";
    // Level 1 has no extra effect and skips the lookup. Level 3 reads entry 2, so the list needs
    // an entry for every level up to the one shown.
    const ActionType action = level > 1 ? spell.ActionTypes.at(level - 1) : ActionType::None;
    return action == ActionType::None ? "Empty" : engine::EnumName(action);
}

// Names the first rune that occurs at least twice. A recipe of A, B, B gives B, while A, B, C or
// an empty recipe gives Neutral.
std::string ElementName(const std::vector<ElementType>& recipe) {
    for (const ElementType rune : recipe) {
        if (std::ranges::count(recipe, rune) >= 2) return engine::EnumName(rune);
    }
    return "Neutral";
}

}  // namespace

std::vector<std::string> SpellFigures(const SpellDTO& spell, int level, const SpellViewStruct& cast) {
    // Rounded down, so 2.7 reads as 2 and anything under one second as Instant. The value below is
    // rounded up instead: 12.1 reads as 13.
    const int seconds = engine::ToInt(std::floor(cast.Duration));
    return {
        fmt::format("{} : {}", Heals(spell, cast.Value) ? "Heal" : "Damage", engine::ToInt(std::ceil(cast.Value))),
        "Duration : " + (seconds > 0 ? std::to_string(seconds) : "Instant"),
        fmt::format("Target : {}", spell.TargetsNumber),
        "Effect : " + EffectName(spell, level),
        "Element : " + ElementName(spell.Recipe()),
    };
}

}  // namespace game
