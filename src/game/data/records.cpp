/*
 * Looks up records of the balance data and walks its rooms. Lookups scan a list and return a
 * reference into it, which holds while that list is unchanged. A spell's lists without None are
 * fresh copies, made at each call.
 */
#include "game/data/records.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/json.hpp"

namespace game {
namespace {

// Takes the list by value, so erasing leaves the record's own list whole.
template <class Enum>
std::vector<Enum> WithoutNone(std::vector<Enum> list) {
    std::erase(list, Enum::None);
    return list;
}

template <class Record, class Id>
const Record& WithId(const std::vector<Record>& records, Id id) {
    const auto found = std::ranges::find(records, id, &Record::Id);
    if (found == records.end()) throw engine::DataError("The game data has no record of " + engine::EnumName(id));
    return *found;
}

}  // namespace

std::vector<ActionType> SpellDTO::Actions() const {
    return WithoutNone(ActionTypes);
}

// Three ActionTypes of which one is None give a top level of 2.
int SpellDTO::MaxLevel() const {
    return int(Actions().size());
}

std::vector<ElementType> SpellDTO::Recipe() const {
    return WithoutNone(ElementsRecipe);
}

const SpellDTO& GameDTO::Spell(SpellId id) const {
    return WithId(SpellsList, id);
}

const EnemyDTO& GameDTO::Enemy(EnemyId id) const {
    return WithId(EnemyList, id);
}

std::string ItemPath(std::string_view list, size_t index) {
    return fmt::format("{}[{}]", list, index);
}

void ForEachRoom(const GameDTO& data,
                 const std::function<void(const LevelDTO&, const RoomDTO&, const std::string&)>& visit) {
    for (size_t i = 0; i < data.LocationsList.size(); ++i) {
        const std::vector<LevelDTO>& levels = data.LocationsList[i].Levels;
        for (size_t j = 0; j < levels.size(); ++j) {
            // Built once for each level: i = 0 and j = 1 give LocationsList[0].Levels[1], to which
            // each room adds its own part.
            const std::string level = ItemPath(ItemPath("LocationsList", i) + ".Levels", j);
            const std::vector<RoomDTO>& rooms = levels[j].RoomsList;
            for (size_t k = 0; k < rooms.size(); ++k) visit(levels[j], rooms[k], ItemPath(level + ".RoomsList", k));
        }
    }
}

}  // namespace game
