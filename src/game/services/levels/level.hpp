#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "game/data/enums.hpp"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlayerSkeletalView;
class PlayerView;

// One stretch of the ground that slides past the mage between rooms.
class LevelPiece : public engine::Component {
public:
    game::RoomType RoomType = game::RoomType::Battle;
    // The walk ends when this comes near the mage.
    engine::Ref<engine::Object> PlayerTargetPoint;
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

    ENGINE_FIELDS(LevelPiece, Component, RoomType, PlayerTargetPoint, SpriteRenderer);
};

// The layout of the battle scene: where everyone stands, where spells come from, and what scrolls.
class Level : public engine::Component {
public:
    using Point = engine::Ref<engine::Object>;

    Point PlayerPosition;
    // Where a bomb lands.
    Point AoeDamageTarget;
    // The ends of the fire storm's sweep.
    Point EnemyLineStart;
    Point EnemyLineEnd;
    // One place for each enemy of a room.
    std::vector<Point> EnemyPositions;
    // Where enemies jump in from, and where meteors start.
    std::vector<Point> GroundSpawns;
    std::vector<Point> SkySpawns;

    // The ground and the two background layers, each listed from right to left.
    std::vector<engine::Ref<LevelPiece>> LevelPieces;
    std::vector<Point> BgOne;
    std::vector<Point> BgTwo;
    // The first is the picture of the room pieces.
    std::vector<engine::Sprite> BattleSprites;
    std::vector<engine::Sprite> BoonSprites;
    std::vector<engine::Sprite> TransitionSprites;

    // The mage, once the battle has made one.
    engine::Ref<game::PlayerSkeletalView> PlayerSkeletalView;
    engine::Ref<game::PlayerView> PlayerView;

    ENGINE_FIELDS(Level, Component, PlayerPosition, AoeDamageTarget, EnemyLineStart, EnemyLineEnd, EnemyPositions,
                  GroundSpawns, SkySpawns, LevelPieces, BgOne, BgTwo, BattleSprites, BoonSprites, TransitionSprites);
};

// The layout of the spell preview, with the camera that films it.
class DummyLevel : public Level {
public:
    engine::Ref<engine::Camera> RawCamera;

    ENGINE_FIELDS(DummyLevel, Level, RawCamera);
};

}  // namespace game
