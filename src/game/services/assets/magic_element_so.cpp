/*
 * Looks elements up in a plain list, where an entry without a type equals no element.
 */
#include "game/services/assets/magic_element_so.hpp"

#include <algorithm>

namespace game {

engine::Sprite MagicElementSO::GetSprite(ElementType element) const {
    const auto entry = std::ranges::find(_elementSprites, element, &SpriteStruct::Type);
    // With an element listed twice, the first entry wins, even if its sprite is blank.
    return entry != _elementSprites.end() ? entry->Sprite : nullptr;
}

ElementType MagicElementSO::GetType(ElementType element) const {
    const bool isListed = std::ranges::count(_elementSprites, element, &SpriteStruct::Type) > 0;
    return isListed ? element : ElementType::None;
}

}  // namespace game
