/*
 * Looks up and changes the per-rune numbers of the mage and of targets, and runs down timed
 * weaknesses.
 */
#include "game/battle/components/runes.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "game/toolkit/helper.hpp"

namespace game {
namespace {

float ValueOrZero(const std::map<ElementType, float>& values, ElementType rune) {
    // Uses find, so asking for a missing rune adds no entry.
    const auto found = values.find(rune);
    return found == values.end() ? 0 : found->second;
}

}  // namespace

float RunesDamage::Get(ElementType rune) const {
    return ValueOrZero(_damageMap, rune);
}

float RunesDamage::GetBonus(ElementType rune) const {
    return ValueOrZero(_damageBonusMap, rune);
}

void RunesDamage::AddBonus(ElementType rune, float bonus) {
    engine::At(_damageBonusMap, rune) += bonus;
}

float RunesManacost::Get(ElementType rune) const {
    return engine::At(_manaMap, rune);
}

void RunesManacost::Add(ElementType rune, float cost) {
    engine::At(_manaMap, rune) += cost;
}

void RuneCoefficients::Init(const std::vector<RuneCoeff>& values) {
    // Needed first, because Set keeps a value that is already there.
    Init();
    for (const ElementType rune : Helper::GetEnumValues<ElementType>()) {
        if (rune == ElementType::None) continue;
        // Of duplicates in the list, the first counts.
        const auto listed = std::ranges::find(values, rune, &RuneCoeff::Type);
        Set(rune, listed == values.end() ? 0 : listed->Value);
    }
}

void RuneCoefficients::Set(ElementType rune, float value) {
    _resists.try_emplace(rune, value);
    // An empty addition goes in beside the base value, since Get looks the rune up in both maps.
    _adds.try_emplace(rune);
}

float RuneCoefficients::Get(ElementType rune) const {
    // A base of 0.25 with an addition of 0.5 gives 0.75.
    return engine::At(_resists, rune) + engine::At(_adds, rune).Value;
}

void RunesWeakness::UpdateTimer(float delta) {
    for (auto& [rune, addition] : _adds) {
        if (addition.Timer <= 0) continue;
        addition.Timer -= delta;
        if (addition.Timer >= 0) continue;
        addition = {};
        // Another rune's addition may still be running, so the flag is worked out from all of
        // them.
        HasAdds = std::ranges::any_of(_adds, [](const auto& other) { return other.second.Timer > 0; });
    }
}

}  // namespace game
