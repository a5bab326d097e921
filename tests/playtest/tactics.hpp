#pragma once

#include <vector>

#include "engine/ecs/world.hpp"
#include "game/data/messages.hpp"
#include "playtest/player_habits.hpp"

namespace game {
class GameAspect;
class SpellService;
class StaticData;
}  // namespace game

namespace test {

using Runes = std::vector<game::ElementType>;

// The automatic player's judgement of a battle as it stands at one moment. A cast is measured in
// damage: a stun or a heal counts as the damage that the mage can deal in the time that it buys.
class Tactics {
public:
    // The mage must be there.
    Tactics(const game::GameAspect& battle, const game::SpellService& spells, const game::StaticData& data,
            const PlayerHabits& habits);

    // Of the sequences that go on from the runes entered, the one that gives most for its mana.
    Runes BestSequence(const Runes& entered, const Runes& usable) const;
    // By roughly what share the boon makes the mage stronger.
    float Rate(const game::BoonMessage& boon) const;

private:
    struct Cast;

    Cast CastOf(const Runes& runes) const;
    float WorthPerMana(const Runes& runes) const;
    float WorthAgainst(engine::Entity enemy, const Cast& cast) const;
    float WorthToMage(const Cast& cast) const;
    // The damage a second that an enemy deals.
    float ThreatOf(engine::Entity enemy) const;
    float Rate(const game::BoonValue& effect, const game::RunesToChange& runes) const;
    // The share of the owned spells whose recipes hold this rune.
    float ShareUsing(game::ElementType rune) const;

    const game::GameAspect& _battle;
    const game::SpellService& _spells;
    const game::PlayerDTO& _playerDto;
    bool _wildMagicOnly;
    engine::Entity _mage;
    // Nearest first, as spells take them.
    std::vector<engine::Entity> _enemies;
    float _threat = 0;
    // What a point of the mage's health is worth in damage.
    float _healthWorth = 0;
};

}  // namespace test
