#include "game/data/records.hpp"

#include <algorithm>

#include "engine/core/json.hpp"

namespace game {
namespace {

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

}  // namespace game
