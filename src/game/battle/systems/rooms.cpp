/*
 * One rooms entity carries the level's progress, and the components on it decide what happens
 * next. A clear room gets a MoveLevel, the scenery scrolls until EndMove is set, and then the next
 * room is opened with a trigger for enemies or for a boon. StartNextRoomSystem and MoveLevelSystem
 * meet only through the StartMove and EndMove flags.
 */
#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/render/drawable.hpp"
#include "game/battle/systems/boons.hpp"
#include "game/battle/systems/modules.hpp"
#include "game/battle/systems/spawning.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {
namespace {

using engine::Vec3;

// How the room at `index` looks on the progress strip.
RoomProgressType ProgressTypeOf(const LevelRoomsData& level, int index) {
    // The order of the tests matters. With 5 rooms and room 3 current, index 3 gives Current, 4
    // gives Boss and 5 gives None; once the last room is entered it shows as Current. The bound is
    // checked before the list is indexed.
    if (index == level.RoomIndex) return RoomProgressType::Current;
    if (index >= level.RoomCount()) return RoomProgressType::None;
    if (index == level.RoomCount() - 1) return RoomProgressType::Boss;
    switch (level.LevelDto->RoomsList[index].RoomType) {
        case RoomType::Battle: return RoomProgressType::Battle;
        case RoomType::Boon:
        case RoomType::SpellBoon: return RoomProgressType::Boon;
        default: return RoomProgressType::None;
    }
}

// Leaves a room that is clear, and opens the next one on arrival. Past the last, the level is won.
class StartNextRoomSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    void Init() override {
        const Entity rooms = _aspect.NewEntityWith(_aspect.RoomProgressDatas);
        // The index starts at -1 so that the first departure raises it to 0. Marking this
        // non-existent room as clear is what sets the first walk going.
        _aspect.LevelRoomsDatas.Add(rooms, {-1, _levelService.CurrentDifficulty(), &_levelService.CurrentLevel()});
        _aspect.ClearRoom();
    }

    void Run() override {
        for (const Entity rooms : _aspect.RoomClearIt) {
            const StateType state = _aspect.StateOf(_aspect.PlayerEntity());
            // The marks stay in place, so leaving or arriving is merely put off until the mage can
            // act again.
            if (state == StateType::Disable || state == StateType::Dead) return;
            // MoveLevel on the entity means that the walk is under way: without it the room is
            // left, with EndMove set the next is opened, and in between nothing happens here.
            if (!_aspect.MoveLevel.Has(rooms)) {
                Leave(rooms);
            } else if (_aspect.MoveLevel.Get(rooms).EndMove) {
                Arrive(rooms);
            }
        }
    }

    void Leave(Entity rooms) {
        LevelRoomsData& level = _aspect.LevelRoomsDatas.Get(rooms);
        const bool skipsWalk = _aspect.DebugTags.Has(rooms);
        // With a debug tag both flags are set from the start, so there is no scrolling and a later
        // run goes straight to the arrival.
        MoveLevel& walk = _aspect.MoveLevel.Add(rooms, {.StartMove = skipsWalk, .EndMove = skipsWalk});
        // Called before the increment, so it reports the room being left, which is -1 the first
        // time.
        _levelService.SetCurrentLevelProgress(level.RoomIndex);
        const int next = ++level.RoomIndex;
        if (next >= level.RoomCount()) {
            _aspect.NewEntityWith(_aspect.Wins);
            return;
        }

        walk.RoomType = level.Room().RoomType;
        _aspect.RequestState(_aspect.PlayerEntity(), StateType::Move);
        _messenger.Pub(InputLock{true});
        _messenger.Pub(NextRoomMessage{
            .CurrentRoomIndex = next,
            .RoomsTypes = {ProgressTypeOf(level, next), ProgressTypeOf(level, next + 1),
                           ProgressTypeOf(level, next + 2)},
            .LastRoomIndex = level.RoomCount() - 1,
        });
    }

    void Arrive(Entity rooms) {
        // Both marks must go: a leftover MoveLevel would make the next clear room look like a
        // finished walk.
        _aspect.RoomClearTriggers.Del(rooms);
        _aspect.MoveLevel.Del(rooms);
        _aspect.RequestState(_aspect.PlayerEntity(), StateType::Reload);
        const RoomDTO& room = _aspect.LevelRoomsDatas.Get(rooms).Room();
        if (room.RoomType == RoomType::Battle) {
            _aspect.SpawnEnemyTriggers.Add(rooms);
            // Only a battle gives input back here; in a boon room this method leaves it locked.
            _messenger.Pub(InputLock{false});
        } else {
            // The developer panel can leave a boon room that is still open.
            _aspect.BoonTriggers.GetOrAdd(rooms) = {room.RoomType == RoomType::SpellBoon, room.SpellId};
        }
    }

    LevelService& _levelService = Inject();
    Messenger& _messenger = Inject();
};

// The walk: the mage stays where he is, and the ground and two backgrounds slide past, each at its own speed.
class MoveLevelSystem : public BattleSystem {
    using BattleSystem::BattleSystem;

    // What has slid beyond this comes round to the front.
    static constexpr float WrapX = -25;
    static constexpr float BackgroundOverlap = 0.02f;

    void Run() override {
        for (const Entity rooms : _aspect.MoveLevelIt) {
            MoveLevel& walk = _aspect.MoveLevel.Get(rooms);
            if (walk.EndMove) continue;
            // The first run only picks the destination; scrolling begins with the next one.
            if (!walk.StartMove) {
                SetOut(walk);
                continue;
            }
            Scroll(_level.LevelPieces, _speedLevel, 0);
            Scroll(_level.BgOne, _speedBgOne, BackgroundOverlap);
            Scroll(_level.BgTwo, _speedBgTwo, BackgroundOverlap);
            walk.EndMove = DistanceTo(*walk.LocalTarget) < walk.Threshold;
        }
    }

    // The next room is the farthest piece that can be one.
    void SetOut(MoveLevel& walk) {
        const LevelPiece* room = nullptr;
        for (const auto& piece : _level.LevelPieces) {
            if (piece->RoomType == RoomType::Transition) continue;
            // On equal distances the piece listed later wins.
            if (!room || DistanceTo(*piece->PlayerTargetPoint) >= DistanceTo(*room->PlayerTargetPoint)) room = &*piece;
        }
        if (!room) throw std::out_of_range("The battle scene has no piece for a room");
        walk.StartMove = true;
        // The walk ends this far short of the target point, so the mage stops at a different place
        // from room to room.
        walk.Threshold = _random.Range(2.6f, 5.9f);
        walk.LocalTarget = room->PlayerTargetPoint;
        room->SpriteRenderer->SetSprite(_level.BattleSprites.at(0));
    }

    // The row is listed from the front.
    template <class T>
    void Scroll(std::vector<engine::Ref<T>>& row, float speed, float overlap) {
        // The whole row moves before any piece is wrapped, so the spacing is measured between
        // pieces that have made the same step.
        for (const auto& item : row) {
            engine::Object& object = ObjectOf(*item);
            object.SetPosition(object.Position() + _moveDirection * speed * _time.Delta());
        }
        // Spacing needs two pieces. At most one piece is wrapped in a run.
        if (row.size() < 2 || ObjectOf(*row.back()).Position().x >= WrapX) return;

        const Vec3 front = ObjectOf(*row[0]).Position();
        const float spacing = glm::distance(front, ObjectOf(*row[1]).Position()) - overlap;
        // With the front pieces at x 20 and 10 and no overlap, the last one goes to 30.
        ObjectOf(*row.back()).SetPosition(front - _moveDirection * spacing);
        // Keeps the list in step with the scene, since the front and the back are found by their
        // places in it.
        std::rotate(row.begin(), row.end() - 1, row.end());
    }

    // These two overloads let Scroll handle plain background objects and level pieces alike.
    static engine::Object& ObjectOf(engine::Object& background) { return background; }
    static engine::Object& ObjectOf(LevelPiece& piece) { return piece.GetObject(); }

    float DistanceTo(const engine::Object& point) const {
        return glm::distance(PositionOf(_aspect.PlayerEntity()), point.Position());
    }

    const Vec3 _moveDirection{-1, 0, 0};
    const float _speedLevel = 8.11f;
    const float _speedBgOne = 2.22f;
    const float _speedBgTwo = 0.77f;
    Level& _level = Inject();
    engine::Random& _random = Inject();
};

}  // namespace

void LevelProgressModule::AddTo(engine::SystemList& systems) const {
    systems.Add<StartNextRoomSystem>().Add<SpawnEnemiesSystem>().Add<BoonRoomSystem>().Add<MoveLevelSystem>();
}

}  // namespace game
