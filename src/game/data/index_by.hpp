#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/ordered_map.hpp"

namespace game {

// Enters a record of the game data in an index; a key that is there already throws.
template <class Key, class Record>
void AddOnce(engine::OrderedMap<Key, const Record*>& index, Key key, const Record& record) {
    if (!index.emplace(key, &record).second) {
        throw std::invalid_argument("The game data lists " + engine::KeyText(key) + " twice");
    }
}

// The records by one of their fields, in their order: IndexBy(stats, &UpgradableStat::Type).
template <class Record, class Key>
engine::OrderedMap<Key, const Record*> IndexBy(const std::vector<Record>& records, Key Record::*key) {
    engine::OrderedMap<Key, const Record*> index;
    for (const Record& record : records) AddOnce(index, record.*key, record);
    return index;
}

}  // namespace game
