/*
 * Finds entities by going through the entity list of the first included store and testing each
 * against the other stores. A walk copies its matches when it begins and tests each later one
 * again before stepping onto it. Count and FindFirst read the store's live list instead and copy
 * nothing.
 */
#include "engine/ecs/query.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

Query::Walk::Walk(const Query& query) : _query(query) {
    for (const Entity entity : query.Candidates()) {
        if (!query.Matches(entity)) continue;
        // The first 16 matches fill the array; the 17th becomes _more[0], which operator* reaches
        // as 16 - 16.
        if (_count < _few.size()) {
            _few[_count] = entity;
        } else {
            _more.push_back(entity);
        }
        ++_count;
    }
}

Query::Walk& Query::Walk::operator++() {
    // The bound is tested first, because at _count there is no entity to read.
    ++_next;
    while (_next < _count && !_query.Matches(**this)) ++_next;
    return *this;
}

Query::Query(std::vector<const StoreBase*> includes, std::vector<const StoreBase*> excludes)
    : _includes(std::move(includes)), _excludes(std::move(excludes)) {
    if (_includes.empty()) throw std::invalid_argument("A query must include a record");
}

bool Query::Matches(Entity entity) const {
    const auto has = [entity](const StoreBase* store) { return store->Has(entity); };
    return std::ranges::all_of(_includes, has) && std::ranges::none_of(_excludes, has);
}

size_t Query::Count() const {
    return std::ranges::count_if(Candidates(), [this](Entity entity) { return Matches(entity); });
}

Entity Query::First() const {
    const Entity* first = FindFirst();
    if (!first) throw std::out_of_range("No entity matches the query for " + std::string(_includes.front()->Name()));
    return *first;
}

std::vector<Entity> Query::ToVector() const {
    std::vector<Entity> entities;
    for (const Entity entity : *this) entities.push_back(entity);
    return entities;
}

const Entity* Query::FindFirst() const {
    for (const Entity& entity : Candidates()) {
        // Points into the store's own list, so it holds only until that list changes.
        if (Matches(entity)) return &entity;
    }
    return nullptr;
}

}  // namespace engine
