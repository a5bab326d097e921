#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/data/enums.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class CircularLayout;
class MagicElementSO;
class Messenger;
class SimpleButton;
class SpellCounter;
class SpellService;
class TouchInputService;

// One rune's button, with its cost and its damage beside it.
class MagicElementView : public engine::Component {
public:
    engine::Event<ElementType> OnClickElement;

    ElementType MagicElementType() const { return _magicElementType; }
    // The image that has the button's shape.
    engine::Image& ImageView() const { return *_imageView; }

    void SetMagicElement(ElementType elementType, engine::Sprite sprite);
    void SetManaCost(float manaCost);
    void SetRuneDamage(float runeDamage);
    // Puts the cost and the damage on the side that faces away from this point.
    void TurnFiguresFrom(engine::Vec3 centre);
    // Dims the rune while the whole pad is locked.
    void SetLockedAlpha(bool locked);
    // Blocks this rune alone, as a boon may.
    void LockedElement(bool locked);
    // The mage has this rune. Every button is open from the start, so nothing changes.
    void TryOpenElement() {}

private:
    void OnCreate() override;

    engine::Ref<engine::Image> _imageView;
    engine::Ref<engine::Object> _lockIcon;
    engine::Ref<engine::Text> _manaCostText;
    engine::Ref<engine::Image> _magicElementIcon;
    engine::Ref<engine::Text> _runeDamageText;
    engine::Ref<SimpleButton> _simpleButton;
    engine::Ref<engine::Image> _magicElementShadowIcon;
    // Holds the two texts.
    engine::Ref<engine::Object> _figures;

    ElementType _magicElementType{};

    ENGINE_FIELDS(MagicElementView, engine::Component, _imageView, _lockIcon, _manaCostText, _magicElementIcon,
                  _runeDamageText, _simpleButton, _magicElementShadowIcon, _figures);
};

// Whatever can hand out the four buttons of a rune pad.
class IRuneButtons {
public:
    virtual MagicElementView& Rune(ElementType rune) const = 0;

    MagicElementView& FireRune() const { return Rune(ElementType::Fire); }
    MagicElementView& WaterRune() const { return Rune(ElementType::Water); }
    MagicElementView& AirRune() const { return Rune(ElementType::Air); }
    MagicElementView& EarthRune() const { return Rune(ElementType::Earth); }

protected:
    ~IRuneButtons() = default;
};

// Makes the four rune buttons, and keeps the runes entered so far and the slots that show them.
class CreateMagicSpellBehavior final : public engine::Tracked, public IRuneButtons {
public:
    engine::Event<ElementType> OnClickMagicElement;
    engine::Event<ElementType> OnAddElement;

    // With `changeRot` the buttons stand upright however their parent is turned.
    CreateMagicSpellBehavior(const AssetProvider& assetProvider, engine::Object& parentElements,
                             CircularLayout& circularLayout, SpellCounter& spellCounter, SpellService& spellService,
                             Messenger& messenger, bool changeRot);

    MagicElementView& Rune(ElementType rune) const override;
    const std::vector<ElementType>& CurrentSpellElementList() const { return _currentSpellElementList; }

    // Enters the rune under the pointer, if the mage can pay for it. False only when the sequence is full.
    bool TryAddMagicSpell(int maxMagicSpellCount);
    // Empties the sequence at once, and the slots a moment later.
    void ClearSpell();
    // Takes the last rune back and tells which it was; None when there is none.
    ElementType GetLastElement();

    void SetLockedRune(bool locked);
    static void SetLockedActivateSpellButton(SimpleButton& activateSpellButton, bool locked);

private:
    void Append(ElementType rune);
    engine::Task<> ClearSlots();
    void UpdateLockElement(ElementType rune, bool locked);
    void UpdateRunes();

    engine::Context& _context;
    engine::Ref<SpellCounter> _spellCounter;
    SpellService& _spellService;
    const MagicElementSO& _magicElementSO;
    std::vector<ElementType> _currentSpellElementList;
    std::vector<engine::Ref<MagicElementView>> _magicElementViewList;
};

// One layout of the rune pad: four runes in a circle, and the cast button.
class MagicRhombusHandler : public engine::Component, public IRuneButtons {
public:
    // With `autoConstructSpell`, a rune pressed when the sequence is full casts it.
    void Construct(TouchInputService& touchInputService, SpellService& spellService, const AssetProvider& assetProvider,
                   SpellCounter& spellCounter, Messenger& messenger, bool autoConstructSpell, bool changeRot);

    CreateMagicSpellBehavior& MagicSpellBehavior() const;
    MagicElementView& Rune(ElementType rune) const override { return MagicSpellBehavior().Rune(rune); }
    SimpleButton& ActivateSpellButton() const { return *_activateSpellButton; }

    // A rune was pressed.
    void TryAddMagicSpell();
    // Casts the runes entered.
    void ConstructSpell();
    ElementType GetLastElement() { return MagicSpellBehavior().GetLastElement(); }
    void ReactionOnLockedInput(bool locked);

private:
    void OnDestroy() override { _magicSpellBehavior.reset(); }

    engine::Ref<engine::Object> _lockedObject;
    engine::Ref<SimpleButton> _activateSpellButton;
    engine::Ref<engine::Object> _elementParent;
    engine::Ref<CircularLayout> _circularLayout;

    engine::Ref<SpellService> _spellService;
    engine::Ref<SpellCounter> _spellCounter;
    engine::Ref<TouchInputService> _touchInputService;
    engine::Ref<Messenger> _messenger;
    std::unique_ptr<CreateMagicSpellBehavior> _magicSpellBehavior;
    bool _autoConstructSpell = false;

    ENGINE_FIELDS(MagicRhombusHandler, engine::Component, _lockedObject, _activateSpellButton, _elementParent,
                  _circularLayout);
};

}  // namespace game
