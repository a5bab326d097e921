#pragma once

#include <array>
#include <iterator>
#include <vector>

#include "engine/ecs/world.hpp"

namespace engine {

// The entities that have all of some records and none of some others, in the order in which they got
// the first of those records.
//
// A walk may add and remove records freely: it visits the entities that matched when it began, and
// passes over those that have stopped matching since.
class Query {
public:
    class Walk {
    public:
        explicit Walk(const Query& query);

        Entity operator*() const { return _next < _few.size() ? _few[_next] : _more[_next - _few.size()]; }
        Walk& operator++();
        bool operator==(std::default_sentinel_t) const { return _next == _count; }

    private:
        const Query& _query;
        // The usual walk is short and allocates nothing.
        std::array<Entity, 16> _few;
        std::vector<Entity> _more;
        size_t _count = 0;
        size_t _next = 0;
    };

    Query(std::vector<const StoreBase*> includes, std::vector<const StoreBase*> excludes = {});

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

    bool Matches(Entity entity) const;
    bool IsEmpty() const { return FindFirst() == nullptr; }
    size_t Count() const;
    // There must be one.
    Entity First() const;
    std::vector<Entity> ToVector() const;

private:
    const std::vector<Entity>& Candidates() const { return _includes.front()->Entities(); }
    const Entity* FindFirst() const;

    std::vector<const StoreBase*> _includes;
    std::vector<const StoreBase*> _excludes;
};

}  // namespace engine
