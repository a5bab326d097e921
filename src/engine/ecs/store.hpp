#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ecs/world.hpp"

namespace engine {

// At most one record of type T per entity. Records never move, so a reference to one stays good
// while others are added and removed.
//
// A record starts as T{}. One with a Reset() method gets that call instead, when it is handed out
// and when it is removed, which lets it keep the memory of its containers.
template <class T>
class Store final : public StoreBase {
public:
    explicit Store(World& world) : StoreBase(world, TypeName<T>()) {}

    // The entity must not have the record yet.
    T& Add(Entity entity) {
        Enlist(entity);
        while (size_t(entity.Id) >= _pages.size() * PageSize) _pages.push_back(std::make_unique<Page>());
        ResetRecord(entity);
        return RecordOf(entity);
    }
    T& Add(Entity entity, T record) { return Add(entity) = std::move(record); }

    // The entity must have the record.
    T& Get(Entity entity) const {
        if (!Has(entity)) Fail(entity, "has no");
        return RecordOf(entity);
    }
    T* Find(Entity entity) const { return Has(entity) ? &RecordOf(entity) : nullptr; }
    T& GetOrAdd(Entity entity) { return Has(entity) ? RecordOf(entity) : Add(entity); }
    // Removes the record and hands it over, if there is one.
    std::optional<T> Take(Entity entity) {
        if (!Has(entity)) return std::nullopt;
        std::optional<T> record = std::move(RecordOf(entity));
        Del(entity);
        return record;
    }

private:
    static constexpr size_t PageSize = 32;
    using Page = std::array<T, PageSize>;

    T& RecordOf(Entity entity) const { return (*_pages[entity.Id / PageSize])[entity.Id % PageSize]; }

    void ResetRecord(Entity entity) override {
        T& record = RecordOf(entity);
        if constexpr (requires { record.Reset(); }) {
            record.Reset();
        } else {
            record = T{};
        }
    }

    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace engine
