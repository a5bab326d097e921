#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ecs/world.hpp"
#include "game/data/messages.hpp"

// A spell from its cast to the number over its target's head.
//
// A cast lives for one run and becomes one transfer per target: an entity with InteractionTransfer, a
// flight request and payloads. The transfer arrives when it gets InteractionTrigger.

namespace engine {
class Object;
}

namespace game {

class DamageView;
class ProjectileBase;

// Casts.

struct Spell {
    SpellId Id{};
    engine::Entity Origin;
    std::vector<engine::Entity> Targets;
    std::vector<ActionType> ActionTypes;
    SpellStatsMap StatsMap;
    game::TargetType TargetType{};
    ElementType MainElement{};
    int TargetsNumber = 0;
    // How the target being served takes the main element.
    bool ResistToSpell = false;
    bool WeakToSpell = false;
    float FlyTime = 0;
    // How many of the actions, from the first, take effect.
    int Level = 0;
    float CastTime = 0;
    bool IsChanneling = false;
};

// The runes of a player's cast, beside its Spell.
struct SpellElements {
    std::vector<ElementType> Elements;
};

// The spells that an enemy may cast.
struct SpellsList {
    std::vector<EnemySpell> Spells;

    // The first with this id.
    std::optional<EnemySpell> Find(SpellId id) const {
        for (const EnemySpell& spell : Spells) {
            if (spell.SpellId == id) return spell;
        }
        return std::nullopt;
    }
};

// Becomes the enemy's NextSpell when it reloads.
struct SelectedSpell {
    std::optional<EnemySpell> SpellData;
};

// What the enemy casts at its next hit; without data it is a plain attack.
struct NextSpell {
    std::optional<EnemySpell> SpellData;
};

// Changes the target's mana; it lasts for one run.
struct ManaOperation {
    float Amount = 0;
    engine::Entity Target;
    ManaOpType Type{};
};

// Transfers.

struct InteractionTransfer {
    game::SpellId SpellId{};
    engine::Entity Target;
    // Nobody, for a tick or a blast.
    engine::Entity Source;
};

// The transfer has arrived.
struct InteractionTrigger {};

struct MakeDamage {
    bool IsRage = false;
    float Damage = 0;
    bool ResistToSpell = false;
    bool WeakToSpell = false;
};

struct MakeHeal {
    float Value = 0;
    bool DisableViewAfterMakeHeal = false;
};

// Goes off Duration seconds after it has arrived, and hits every enemy.
struct Bomb {
    float Duration = 0;
    float Damage = 0;
    engine::Ref<ProjectileBase> View;
};

// The bomb's fuse burns.
struct BombTrigger {};

// Flights.

// Asks for a flight from the sender. FlyTime is in seconds per unit of distance.
struct SpawnProjectile {
    game::SpellId SpellId{};
    float FlyTime = 0;
};

// The same from the sky.
struct SpawnMeteor {
    game::SpellId SpellId{};
    float FlyTime = 0;
};

// Asks for a storm that lasts FlyTime seconds.
struct SpawnFireStorm {
    game::SpellId SpellId{};
    float FlyTime = 0;
    float TickTime = 0;
};

struct Projectile {
    engine::Ref<ProjectileBase> View;
    engine::Ref<engine::Object> Target;
    engine::Vec3 Origin{0};
    // From 0 at the start to 1 at the target.
    float Transition = 0;
    float Duration = 0;
    // How high the arc is drawn up.
    float Deviation = 0;
    engine::Vec3 LastPosition{0};
};

// Sweeps to and fro between Origin and Target.
struct FireStorm {
    engine::Ref<ProjectileBase> View;
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> Origin;
    float Transition = 0;
    float Duration = 0;
    // The time to the next hit, and between hits.
    float TickTime = 0;
    float TickTimeValue = 0;
};

// Hits.

// The last hit or heal that a character took in this run.
struct InteractionReaction {
    float Value = 0;
    game::SpellId SpellId{};
    bool Healing = false;
    bool ResistToSpell = false;
    bool WeakToSpell = false;
};

// A floating number.
struct DamageDisplay {
    float Duration = 0;
    float Value = 0;
    engine::Ref<engine::Object> Source;
    engine::Ref<DamageView> View;
    float Transition = 0;
    engine::Vec3 StartPosition{0};
};

}  // namespace game
