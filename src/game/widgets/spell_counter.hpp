#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"
#include "game/data/enums.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;

// One slot of a row of runes: empty, holding a rune, or hinting at the rune that belongs there.
class MagicSpellCounterView : public engine::Component {
public:
    bool IsEmpty() const { return _isEmpty; }
    engine::Sprite SpellIcon() const;

    // `meta` chooses the look of a recipe over that of the battle screen. Takes any hint away.
    void SetSpellIcon(engine::Sprite sprite, bool needBg, bool meta);
    // Takes the rune out; the hint and the background stay.
    void Clear();
    // The hint shows in place of the rune.
    void SetReceiptIcon(engine::Sprite sprite);
    void ClearReceiptIcon();
    // Writes the element's name under the slot, in its colour.
    void SetNameRune(ElementType elementType);

private:
    void ShowHint(bool show);

    engine::Ref<engine::Image> _bgIcon;
    engine::Ref<engine::Image> _spellIcon;
    engine::Ref<engine::Image> _receiptIcon;
    engine::Ref<engine::Text> _nameText;
    // Holds the name on a pale ground, on which the dark colours can be read.
    engine::Ref<engine::Object> _namePlate;
    engine::Sprite _coreBgSprite;
    engine::Sprite _metaBgSprite;
    engine::Vec2 _coreSize{96};
    engine::Vec2 _metaSize{114};

    bool _isEmpty = true;

    ENGINE_FIELDS(MagicSpellCounterView, engine::Component, _bgIcon, _spellIcon, _receiptIcon, _nameText, _namePlate,
                  _coreBgSprite, _metaBgSprite, _coreSize, _metaSize);
};

// A row of rune slots: the runes entered in battle, or a spell's recipe.
class SpellCounter : public engine::Component {
public:
    using Slots = std::vector<engine::Ref<MagicSpellCounterView>>;

    const Slots& MagicCounterViews() const { return _magicCounterViews; }
    // The slots that hold a rune.
    Slots GetCurrentSpellCounterViews() const;

    // Adds that many empty slots.
    void InitSpellCounter(const engine::Template<MagicSpellCounterView>& slot, int count);
    // Puts the rune into the first empty slot, if there is one.
    void UpdateSpellCounter(engine::Sprite elementSprite);
    void ClearLastElement();
    void ClearCounters();

    struct RecipeLook {
        // False gives the battle screen's look.
        bool Meta;
        bool ShowNames;
    };
    // Shows the recipe's runes, less any None, in place of what was shown. Adds the slots that the row
    // lacks and switches off those that are left over.
    void ShowRecipe(const AssetProvider& assets, const std::vector<ElementType>& recipe,
                    RecipeLook look = {.Meta = true, .ShowNames = false});

private:
    engine::Ref<engine::Object> _spellParent;

    Slots _magicCounterViews;

    ENGINE_FIELDS(SpellCounter, engine::Component, _spellParent);
};

}  // namespace game
