#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

// A small id and the generation that tells it from earlier entities of that id, so that it is safe to
// keep: World::Contains says whether it still exists. The default one never does.
struct Entity {
    int32_t Id = 0;
    uint16_t Generation = 0;

    bool operator==(const Entity&) const = default;
};

class StoreBase;

// The entities of one simulation. A game's schema derives from it and declares its stores and
// queries as fields:
//
//     struct Aspect : engine::World {
//         engine::Store<Health> Healths{*this};
//         engine::Store<Death> Deaths{*this};
//         engine::Query AliveIt{{&Healths}, {&Deaths}};
//     };
class World : public Tracked {
public:
    // It lasts until it is deleted or loses its last record.
    Entity NewEntity();
    void DelEntity(Entity entity);

    bool Contains(Entity entity) const {
        return size_t(entity.Id) < _slots.size() && _slots[entity.Id].IsUsed &&
               _slots[entity.Id].Generation == entity.Generation;
    }
    size_t EntityCount() const { return _slots.size() - _freeIds.size(); }

private:
    friend class StoreBase;

    struct Slot {
        uint16_t Generation = 1;
        uint16_t RecordCount = 0;
        bool IsUsed = false;
    };

    void Recycle(Entity entity);

    std::vector<Slot> _slots;
    std::vector<int32_t> _freeIds;
    std::vector<StoreBase*> _stores;
};

// Which entities have a record of one type; what a store knows without knowing the type.
class StoreBase {
public:
    StoreBase(const StoreBase&) = delete;
    StoreBase& operator=(const StoreBase&) = delete;

    bool Has(Entity entity) const {
        return entity.Generation != 0 && size_t(entity.Id) < _generations.size() &&
               _generations[entity.Id] == entity.Generation;
    }
    // Removes the record, which must be there. An entity left without records is deleted.
    void Del(Entity entity);
    // The same, but an absent record is no error.
    void TryDel(Entity entity) {
        if (Has(entity)) Del(entity);
    }

    std::string_view Name() const { return _name; }
    // In the order in which they got the record.
    const std::vector<Entity>& Entities() const { return _entities; }

protected:
    StoreBase(World& world, std::string_view name);
    ~StoreBase() = default;

    void Enlist(Entity entity);
    [[noreturn]] void Fail(Entity entity, std::string_view problem) const;

private:
    virtual void ResetRecord(Entity entity) = 0;

    World& _world;
    std::string_view _name;
    std::vector<Entity> _entities;
    // By entity id; 0 where there is no record.
    std::vector<uint16_t> _generations;
};

}  // namespace engine
