#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/data/records.hpp"

// Who stands in a battle, and what they are made of.

namespace game {

class ICharacterView;

struct CharacterView {
    engine::Ref<ICharacterView> View;
};

// A character dies when a hit leaves it less than 1.
struct Health {
    float Value = 0;
    float MaxValue = 0;
    float RegenPerSec = 0;
};

// The strength of a plain attack.
struct Damage {
    float Value = 0;
};

struct AttackTimers {
    // The attack animation, and its parts before and after the hit.
    float FullDuration = 0;
    float BeforeHit = 0;
    float AfterHit = 0;
    float Reload = 0;
    float AutoAttackTime = 0;
    // Seconds per unit of distance.
    float AutoAttackFly = 0;
    float AutoAttackReload = 0;
};

// The mage.

// Removed when the battle is lost, which stops every query for the player.
struct Player {};

// Marks, for one run, an entity that the player's casting made.
struct PlayerInput {};

// Says, for one run, that a boon was chosen.
struct PlayerBoon {};

// The cast whose attack animation plays next.
struct CurrentCastSpell {
    bool IsChanneling = false;
    float CastTime = 0;
    float FlyTime = 0;
    SpellId Id{};
};

// The level of each owned spell in this battle.
struct PlayerSpellsLevelsMap {
    std::map<SpellId, int> Value;
};

// For each action, how many of the player's spells in a row carried it.
struct PlayerActionsCollection {
    std::map<ActionType, int> LastActions;
};

// What the player's boons do to every enemy.
struct EnemiesGlobalAffixes {
    float ManaDropMultiplier = 0;
    float RageGainMultiplier = 0;
};

// What the player has won in this battle.
struct InBattleResources {
    float HpValue = 0;
    int Threshold = 0;
    std::vector<const SpellDTO*> SpellDto;
    int Soft = 0;
    int CurrentLevelIndex = 0;
};

// How often each offer was chosen in this battle. An offer is known by its boons' types, in order.
class SelectedBoons {
public:
    static int GetKey(const std::vector<BoonValue>& boons);
    int GetCount(const std::vector<BoonValue>& boons) const;
    void AddCount(const std::vector<BoonValue>& boons);

private:
    std::map<int, int> _boonsMap;
};

// Enemies.

struct Enemy {
    EnemyId Id{};
    // The coins and the mana that its death brings.
    int Reward = 0;
    float DropManaAmount = 0;
};

// A practice target: spells aim at it, but it is no enemy.
struct SpellDummy {
    EnemyId Id{};
    int Reward = 0;
};

// The enemy idles instead of reloading.
struct IsPassive {};

struct HealthRegen {
    float RegenPerSec = 0;
};

// Fills with every attack. Once it is full the enemy strikes again at once, DamageBonus times as hard.
struct Rage {
    float Max = 0;
    float Current = 0;
    float DamageBonus = 0;
    float AddPerAttack = 0;
    bool IsRage = false;
};

// A thief's tally. It runs away after HitMax hits.
struct MoneySteal {
    int HitCount = 0;
    int HitMax = 0;
    int StolenMoney = 0;
};

// Markers of something that enemies may answer, each on an entity of its own.
struct StunReaction {};
struct HealReaction {};
struct FireBallReaction {};
struct SameSpellReaction {};
struct DeathReaction {};

// The abilities with which an enemy answers them.
struct ArmorPearcePlayerOnTrigger {};
struct HealAllyOnTrigger {};
struct ImmuneAllyOnTrigger {};
struct MirrorSelfOnTrigger {};
struct RageOnTrigger {
    float DamageMultiplier = 0;
    float CooldownReduction = 0;
};

}  // namespace game
