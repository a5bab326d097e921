/*
 * Holds one SoundData for each shared sound and hands it out by const reference, so what a caller
 * gets lives only as long as the hub. No method sets a sound: the class describes its private
 * members at its end, for code that reads and fills them by name.
 */
#pragma once

#include "game/services/audio/sound_data.hpp"

namespace game {

// The table of the game's shared sounds (GameData/SoundsHub).
class SoundsHub {
public:
    const SoundData& HitEnemySound() const { return _hitEnemy; }
    const SoundData& HitPlayerSound() const { return _hitHero; }
    const SoundData& DeathSound() const { return _death; }
    const SoundData& PlayerDefaultAttack() const { return _heroDefaultAttack; }
    const SoundData& PlayerSpellAttack() const { return _heroSpellAttack; }
    const SoundData& SelectBoonSound() const { return _selectBoon; }
    const SoundData& LostCoinSound() const { return _coinLost; }
    const SoundData& CollectCoinSound() const { return _coinCollect; }

private:
    SoundData _hitEnemy;
    SoundData _hitHero;
    SoundData _death;
    SoundData _heroDefaultAttack;
    SoundData _heroSpellAttack;
    SoundData _selectBoon;
    SoundData _coinLost;
    SoundData _coinCollect;

    // The last list is that of the private members. A sound left out of it stays unknown to code
    // that walks the description, so a new one needs an entry here too.
    BOOST_DESCRIBE_CLASS(SoundsHub, (), (), (),
                         (_hitEnemy, _hitHero, _death, _heroDefaultAttack, _heroSpellAttack, _selectBoon, _coinLost,
                          _coinCollect))
};

}  // namespace game
