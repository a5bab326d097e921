#include "game/battle/components/characters.hpp"

namespace game {

int SelectedBoons::GetKey(const std::vector<BoonValue>& boons) {
    // Unsigned, so that a long list wraps round instead of overflowing.
    unsigned key = 0;
    unsigned place = 1;
    for (const BoonValue& boon : boons) {
        key += unsigned(boon.Type) * place;
        place *= 12;
    }
    return int(key);
}

int SelectedBoons::GetCount(const std::vector<BoonValue>& boons) const {
    const auto found = _boonsMap.find(GetKey(boons));
    return found == _boonsMap.end() ? 0 : found->second;
}

void SelectedBoons::AddCount(const std::vector<BoonValue>& boons) {
    ++_boonsMap[GetKey(boons)];
}

}  // namespace game
