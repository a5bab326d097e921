#pragma once

#include <optional>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/render/sprite.hpp"
#include "game/data/enums.hpp"

namespace game {

// The table that gives each element its rune.
class MagicElementSO {
public:
    // An entry without its element stands for none.
    struct SpriteStruct {
        std::optional<ElementType> Type;
        engine::Sprite Sprite;
        BOOST_DESCRIBE_CLASS(SpriteStruct, (), (Type, Sprite), (), ())
    };

    // None for an element that the table lacks.
    engine::Sprite GetSprite(ElementType element) const;
    // The element itself, or None when the table lacks it.
    ElementType GetType(ElementType element) const;

private:
    std::vector<SpriteStruct> _elementSprites;

    BOOST_DESCRIBE_CLASS(MagicElementSO, (), (), (), (_elementSprites))
};

}  // namespace game
