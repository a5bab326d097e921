#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/data/messages.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class SimpleButton;
class SpellCounter;
class StaticData;

// How each kind of boon is worded.
using BoonTexts = engine::OrderedMap<BoonType, const BoonDTO*>;

// The card of one offer: what it gives in green and what it takes in red, or the spell that it is about.
class BoonPlankView : public engine::Component {
public:
    engine::Event<const BoonMessage&> OnSelectBoon;

    void SetBoon(const BoonWithPayload& offer, const AssetProvider& assetProvider, const BoonTexts& boonMap);
    // What a tap on the card chooses.
    const BoonMessage& Choice() const { return _choice; }
    SimpleButton& SelectBoonButton() const { return *_selectBoonButton; }

private:
    void OnCreate() override;
    void SetSpellName(const SpellDTO* spell, const AssetProvider& assetProvider, bool isNew);
    void SetSpellReceipt(const SpellDTO* spell, const AssetProvider& assetProvider);
    void SetIcons(std::string_view offerName);

    engine::Ref<engine::Text> _boonName;
    engine::Ref<engine::Image> _plankIcon;
    engine::Ref<engine::CanvasGroup> _powerCanvas;
    engine::Ref<engine::Image> _boonIcon;
    engine::Ref<engine::Text> _boonDescription;
    engine::Ref<SimpleButton> _selectBoonButton;
    engine::Ref<SpellCounter> _spellCounter;
    // Takes the place of the boon's picture on a card that teaches a spell.
    engine::Ref<engine::CanvasGroup> _spellCanvas;
    engine::Ref<engine::Image> _spellIcon;
    std::vector<engine::Sprite> _iconSprites;
    std::vector<engine::Sprite> _plankSprites;

    BoonMessage _choice;

    ENGINE_FIELDS(BoonPlankView, engine::Component, _boonName, _plankIcon, _powerCanvas, _boonIcon, _boonDescription,
                  _selectBoonButton, _spellCounter, _spellCanvas, _spellIcon, _iconSprites, _plankSprites);
};

// Lays the offers of a boon room over the battle, and reports the one that is tapped.
class BoonSelectorView : public engine::Component {
public:
    engine::Event<const BoonMessage&> OnSelectBoon;

    void Construct(AssetProvider& assetProvider, const StaticData& staticData);

    // Replaces the cards.
    void Show(const OpenBoonWindow& message);
    void Hide();
    // The cards of the last Show.
    const std::vector<engine::Ref<BoonPlankView>>& Planks() const { return _boonPlanks; }

    // For lessons. Both the lock and the bare look last until they are undone, whatever is shown meanwhile.
    void DisableInteraction() { _isInteractable = false; }
    void EnableInteraction() { _isInteractable = true; }
    void HideBG() { SetBackdrop(false); }
    void ShowBg() { SetBackdrop(true); }

private:
    void Select(const BoonMessage& choice);
    void SetBackdrop(bool shown);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Object> _planksParent;
    engine::Ref<engine::Text> _tipText;

    engine::Ref<AssetProvider> _assetProvider;
    BoonTexts _boonsMap;
    std::vector<engine::Ref<BoonPlankView>> _boonPlanks;
    bool _isInteractable = true;

    ENGINE_FIELDS(BoonSelectorView, engine::Component, _canvasGroup, _bg, _planksParent, _tipText);
};

}  // namespace game
