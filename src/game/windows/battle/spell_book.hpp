#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/object.hpp"
#include "game/data/enums.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class MagicElementSO;
class MagicRhombusHandler;
class Messenger;
class SettingService;
class SimpleButton;
class SpellCounter;
class SpellService;
struct SpellDTO;

// One spell of the book, with its recipe.
class SpellBookPlankView : public engine::Component {
public:
    engine::Event<const SpellDTO&> OnSelectSpell;

    // The spell must be a record of the static data.
    void Init(const SpellDTO& spellDto, const AssetProvider& assetProvider);

    game::SpellId SpellId() const;
    SimpleButton& SelectSpellButton() const { return *_selectSpellButton; }

private:
    engine::Ref<engine::Text> _nameSpell;
    engine::Ref<SpellCounter> _spellCounter;
    engine::Ref<engine::Image> _spellIcon;
    engine::Ref<SimpleButton> _selectSpellButton;

    const SpellDTO* _spellDto = nullptr;

    ENGINE_FIELDS(SpellBookPlankView, engine::Component, _nameSpell, _spellCounter, _spellIcon, _selectSpellButton);
};

// The book's list: the spells that the player owned when it was built.
class SpellBookView : public engine::Component {
public:
    engine::Event<const SpellDTO&> OnSelectSpell;

    void Construct(const SpellService& spellService, const AssetProvider& assetProvider);
    // Null for a spell that is not listed.
    SpellBookPlankView* GatPlank(SpellId spellId) const;

private:
    engine::Ref<engine::Object> _spellBookPlankParent;

    std::vector<engine::Ref<SpellBookPlankView>> _spellsPlankViews;

    ENGINE_FIELDS(SpellBookView, engine::Component, _spellBookPlankParent);
};

// The spell book's page. The game is paused while it is open.
class SpellBookHandler : public engine::Component {
public:
    engine::Event<const SpellDTO&> OnSelectReceipt;

    void Construct(const SpellService& spellService, const AssetProvider& assetProvider, Messenger& messenger,
                   SettingService& settingsService);

    void ShowBook();
    void HideBook();
    // Reports the choice and closes the book.
    void SelectSpell(const SpellDTO& dto);
    SpellBookPlankView* GetPlank(SpellId spell) const { return _spellBookView->GatPlank(spell); }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<SimpleButton> _hideBookButton;
    engine::Ref<SpellBookView> _spellBookView;

    engine::Ref<Messenger> _messenger;
    engine::Ref<SettingService> _settingsService;

    ENGINE_FIELDS(SpellBookHandler, engine::Component, _canvasGroup, _hideBookButton, _spellBookView);
};

// Lays a recipe into the empty rune slots as a hint, and takes it away when the player strays from it.
class SpellReceiptHelperBehavior : public engine::Tracked {
public:
    SpellReceiptHelperBehavior(MagicRhombusHandler& magicRhombusHandler, SpellCounter& spellCounter);

    // Does nothing while a rune is entered. A recipe longer than the row is cut short.
    void SetReceipt(const SpellDTO& spellDto, const MagicElementSO& so);

private:
    void CheckReceipt(ElementType rune);
    void ClearHint();

    engine::Ref<SpellCounter> _spellCounter;
    engine::Ref<MagicRhombusHandler> _magicRhombusHandler;
    std::vector<ElementType> _currentReceipt;
};

}  // namespace game
