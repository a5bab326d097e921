/*
 * Hands out entity ids and keeps each store's list of owners in step with the record counts in the
 * world's slots. Enlist raises an entity's count and Del lowers it, recycling the id at zero.
 * Recycling moves the slot to a new generation, which makes old copies of the entity stop
 * matching.
 */
#include "engine/ecs/world.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {

Entity World::NewEntity() {
    if (_freeIds.empty()) {
        _freeIds.push_back(int32_t(_slots.size()));
        _slots.emplace_back();
    }
    const int32_t id = _freeIds.back();
    _freeIds.pop_back();
    _slots[id].IsUsed = true;
    return {id, _slots[id].Generation};
}

void World::DelEntity(Entity entity) {
    if (!Contains(entity)) throw std::out_of_range(fmt::format("Entity {} is deleted already", entity.Id));
    // Losing the last record recycles the entity inside Del, so the check below catches just the
    // one that had no records.
    for (StoreBase* store : _stores) store->TryDel(entity);
    if (Contains(entity)) Recycle(entity);
}

void World::Recycle(Entity entity) {
    Slot& slot = _slots[entity.Id];
    slot.IsUsed = false;
    // Generation 0 means no record, so 65535 is followed by 1.
    if (++slot.Generation == 0) slot.Generation = 1;
    _freeIds.push_back(entity.Id);
}

StoreBase::StoreBase(World& world, std::string_view name) : _world(world), _name(name) {
    world._stores.push_back(this);
}

void StoreBase::Enlist(Entity entity) {
    if (!_world.Contains(entity)) Fail(entity, "does not exist and cannot get a");
    if (Has(entity)) Fail(entity, "already has a");
    if (size_t(entity.Id) >= _generations.size()) _generations.resize(entity.Id + 1);
    _generations[entity.Id] = entity.Generation;
    _entities.push_back(entity);
    ++_world._slots[entity.Id].RecordCount;
}

void StoreBase::Del(Entity entity) {
    if (!Has(entity)) Fail(entity, "has no");
    ResetRecord(entity);
    _generations[entity.Id] = 0;
    // Keeps the order of the rest, which queries rely on.
    std::erase(_entities, entity);
    if (--_world._slots[entity.Id].RecordCount == 0) _world.Recycle(entity);
}

void StoreBase::Fail(Entity entity, std::string_view problem) const {
    throw std::out_of_range(fmt::format("Entity {} {} {}", entity.Id, problem, _name));
}

}  // namespace engine
