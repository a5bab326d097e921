/*
 * Builds the messages that ask for a cast. Wild magic is first written up as a one-hit spell and
 * then takes the same path as a listed one, so both kinds of message are filled in alike.
 */
#include "game/battle/spell_messages.hpp"

#include <algorithm>

#include "game/data/game_const.hpp"

namespace game {

ElementType GetMainElement(const std::vector<ElementType>& runes) {
    const auto countOf = [&runes](ElementType rune) { return std::ranges::count(runes, rune); };
    // Taking the maximum of an empty range is undefined, so this check must stay ahead of it.
    if (runes.empty()) return ElementType::None;
    const ElementType most = std::ranges::max(runes, {}, countOf);
    // A different rune with the same count makes a tie. Two of Water and one other give Water,
    // while two and two give None.
    const auto rivals = [&](ElementType rune) { return rune != most && countOf(rune) == countOf(most); };
    return std::ranges::any_of(runes, rivals) ? ElementType::None : most;
}

SpellMessage MakeSpellMessage(const SpellDTO& spell, const std::vector<ElementType>& runes) {
    return {
        .Id = spell.Id,
        .TargetType = spell.TargetType,
        .ActionTypes = spell.Actions(),
        .Stats = MakeStatsMap(spell.Stats),
        .Elements = runes,
        .MainElement = GetMainElement(runes),
        .Name = spell.Name,
        .FlyTime = spell.FlyTime,
        .CastTime = spell.CastTime,
        .TargetsNumber = spell.TargetsNumber,
        .IsChanneling = spell.ChannelSpell,
    };
}

SpellMessage MakeWildSpellMessage(const PlayerDTO& player, const std::vector<ElementType>& runes) {
    constexpr float UnlistedMultiplier = 1.5f;
    const std::vector<float>& multipliers = player.SpellLengthMultipliers;
    // Needs at least one rune: with none, size() - 1 wraps round and at() throws. Given three
    // multipliers, two runes take the second entry and four runes take 1.5.
    const float multiplier = runes.size() <= multipliers.size() ? multipliers.at(runes.size() - 1) : UnlistedMultiplier;
    const SpellDTO wildMagick{
        .Id = SpellId::Default,
        .Name = WildMagickName,
        .TargetsNumber = 1,
        .FlyTime = GameConst::PlayerProjectileFlyTime,
        .CastTime = GameConst::PlayerCastTime,
        .TargetType = TargetType::Enemy,
        .ActionTypes = {ActionType::MakeDamage},
        .Stats = {{ActionType::MakeDamage, StatType::DamageMultiplier, multiplier}},
    };
    return MakeSpellMessage(wildMagick, runes);
}

}  // namespace game
