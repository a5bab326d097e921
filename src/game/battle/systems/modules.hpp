#pragma once

namespace engine {
class SystemList;
}

// The groups of systems that a world adds as one. Each is defined in the file of its stage.

namespace game {

// The way from room to room (rooms.cpp).
struct LevelProgressModule {
    void AddTo(engine::SystemList& systems) const;
};

// Enemies answer patterns in the player's casting, and deaths (enemy_reactions.cpp).
struct EnemyReactionsModule {
    void AddTo(engine::SystemList& systems) const;
};

// Enemies enter, reload, attack and die (enemy_states.cpp).
struct EnemyStateModule {
    void AddTo(engine::SystemList& systems) const;
};

// The mage attacks, which releases his casts, walks and dies (player_states.cpp).
struct PlayerStateModule {
    bool AutoAttack = false;

    void AddTo(engine::SystemList& systems) const;
};

// Effects tick and run out (effect_timers.cpp).
struct EffectTimersModule {
    void AddTo(engine::SystemList& systems) const;
};

// Transfers fly to their targets (flights.cpp).
struct SpawnAndMoveSpellsModule {
    void AddTo(engine::SystemList& systems) const;
};

// Transfers that have arrived take effect (apply_effects.cpp).
struct ApplyEffectsModule {
    void AddTo(engine::SystemList& systems) const;
};

}  // namespace game
