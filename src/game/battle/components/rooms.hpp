#pragma once

#include "engine/core/ref.hpp"
#include "game/data/records.hpp"

// The way through a level, kept on the one rooms entity. It goes round: RoomClearTrigger, MoveLevel,
// then SpawnEnemyTrigger or BoonTrigger.

namespace engine {
class Object;
}

namespace game {

struct LevelRoomsData {
    // -1 before the first room.
    int RoomIndex = 0;
    game::Difficulty Difficulty{};
    // The static record itself, whose rooms the tutorial edits while they are played.
    const LevelDTO* LevelDto = nullptr;

    int RoomCount() const { return int(LevelDto->RoomsList.size()); }
    const RoomDTO& Room() const { return LevelDto->RoomsList.at(RoomIndex); }
};

// The enemies of the current battle room.
struct RoomProgressData {
    int SpawnedEnemiesCount = 0;
    int DeadEnemiesCount = 0;
};

// The room is over.
struct RoomClearTrigger {};

// The walk to the next room.
struct MoveLevel {
    bool StartMove = false;
    bool EndMove = false;
    // The mage has arrived when LocalTarget is nearer than this.
    float Threshold = 0;
    game::RoomType RoomType{};
    engine::Ref<engine::Object> LocalTarget;
};

// The battle room's enemies are to enter.
struct SpawnEnemyTrigger {};

// A boon room. Timer does not count: a choice sets it to 0.
struct BoonTrigger {
    bool SpellBoon = false;
    game::SpellId SpellId{};
    float Timer = 0;
    bool IsShown = false;
};

// On the rooms entity: there is no walking, and a battle room holds only this enemy, in this place.
// On an enemy: its death does not count towards clearing the room.
struct DebugTag {
    game::EnemyId EnemyId{};
    int PosIndex = 0;
    bool IsPassive = false;
};

// Every room is done; on an entity of its own.
struct WinGame {};

}  // namespace game
