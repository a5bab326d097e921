#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "game/data/records.hpp"

// What each rune is worth: to the mage who enters it, and against whoever it hits.

namespace game {

// The mage's damage per rune. A bonus is a fraction added to a spell's strength.
class RunesDamage {
public:
    // Both give 0 for a rune that has none.
    float Get(ElementType rune) const;
    float GetBonus(ElementType rune) const;
    // What the bonuses make of a spell whose main element is this rune. Cuts that add up past the whole leave
    // it at nothing, never at less.
    float Multiplier(ElementType rune) const { return std::max(0.f, 1 + SpellValueBonus + GetBonus(rune)); }

    void Set(ElementType rune, float damage) { _damageMap[rune] = damage; }
    void SetBonus(ElementType rune, float bonus) { _damageBonusMap[rune] = bonus; }
    // The rune must have a bonus.
    void AddBonus(ElementType rune, float bonus);

    float SpellValueBonus = 0;

private:
    std::map<ElementType, float> _damageMap;
    std::map<ElementType, float> _damageBonusMap;
};

// The mage's mana cost per rune. Get and Add throw for a rune that has none.
class RunesManacost {
public:
    float Get(ElementType rune) const;
    void Set(ElementType rune, float cost) { _manaMap[rune] = cost; }
    void Add(ElementType rune, float cost);

private:
    std::map<ElementType, float> _manaMap;
};

// A target's coefficient per rune: a base value and one timed addition.
class RuneCoefficients {
public:
    // Forgets every rune.
    void Init() { *this = {}; }
    // Starts anew with every rune, at its value in the list or else at 0.
    void Init(const std::vector<RuneCoeff>& values);
    // The first value of a rune stays.
    void Set(ElementType rune, float value);
    // The rune must have been set.
    float Get(ElementType rune) const;

    bool HasAdds = false;

protected:
    struct Addition {
        float Value = 0;
        float Timer = 0;
    };

    std::map<ElementType, float> _resists;
    std::map<ElementType, Addition> _adds;
};

// The fraction by which a rune's damage is lowered.
class RunesResists : public RuneCoefficients {};

// The fraction by which a rune's damage is raised.
class RunesWeakness : public RuneCoefficients {
public:
    // Counts the additions down and clears those that run out.
    void UpdateTimer(float delta);
};

}  // namespace game
