/*
 * Lists the player's spells in a page that pauses the game, and shows a chosen spell's recipe as a
 * hint in the rune slots. A choice passes from the plank's button through the list to the handler,
 * which announces it and closes the page. The hint helper is separate: it is given a spell through
 * SetReceipt and then follows the runes entered on the pad, wiping the hint at the first mismatch
 * it finds.
 */
#include "game/windows/battle/spell_book.hpp"

#include <algorithm>

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/spell_service.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/setting_service.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/windows/battle/rune_pad.hpp"

namespace game {
namespace {

// -1 when the rune is not there.
ptrdiff_t FirstIndexOf(const std::vector<ElementType>& runes, ElementType rune) {
    const auto found = std::ranges::find(runes, rune);
    return found == runes.end() ? -1 : found - runes.begin();
}

}  // namespace

void SpellBookPlankView::Init(const SpellDTO& spellDto, const AssetProvider& assetProvider) {
    // Only the address is kept, and the button's listener reads it at each press, so the record
    // must outlive the plank.
    _spellDto = &spellDto;
    GetObject().SetName(engine::EnumName(spellDto.Id));
    _nameSpell->SetText(spellDto.Name);
    _spellCounter->ShowRecipe(assetProvider, spellDto.ElementsRecipe, {.Meta = true, .ShowNames = true});
    _spellIcon->SetSprite(assetProvider.GetSpellIconSpite(spellDto.Id));
    _selectSpellButton->OnClick.Add(this, [this] { OnSelectSpell(*_spellDto); });
}

SpellId SpellBookPlankView::SpellId() const {
    return _spellDto ? _spellDto->Id : game::SpellId::Default;
}

void SpellBookView::Construct(const SpellService& spellService, const AssetProvider& assetProvider) {
    // Building the list again replaces the old planks, and the references to them are dropped with
    // them.
    QelExtensions::DestroyChildren(*_spellBookPlankParent);
    _spellsPlankViews.clear();
    for (const auto& [spell, level] : spellService.AvailableSpellsMap()) {
        auto& plank = Use<engine::Scenes>().Instantiate(assetProvider.GetSpellBookPlankView(), *_spellBookPlankParent);
        plank.Init(*spell, assetProvider);
        plank.OnSelectSpell.Add(this, [this](const SpellDTO& chosen) { OnSelectSpell(chosen); });
        _spellsPlankViews.emplace_back(plank);
    }
}

// The pointer is good only until the next Construct, which destroys the planks.
SpellBookPlankView* SpellBookView::GatPlank(SpellId spellId) const {
    const auto plank = std::ranges::find(_spellsPlankViews, spellId, &SpellBookPlankView::SpellId);
    return plank == _spellsPlankViews.end() ? nullptr : plank->Get();
}

void SpellBookHandler::Construct(const SpellService& spellService, const AssetProvider& assetProvider,
                                 Messenger& messenger, SettingService& settingsService) {
    _messenger = messenger;
    _settingsService = settingsService;
    _spellBookView->Construct(spellService, assetProvider);
    _spellBookView->OnSelectSpell.Add(this, &SpellBookHandler::SelectSpell);
    _hideBookButton->OnClick.Add(this, &SpellBookHandler::HideBook);
}

void SpellBookHandler::ShowBook() {
    _settingsService->SetPauseGame(true);
    CanvasGroupExtension::Show(*_canvasGroup);
}

void SpellBookHandler::HideBook() {
    _settingsService->SetPauseGame(false);
    CanvasGroupExtension::Hide(*_canvasGroup);
}

void SpellBookHandler::SelectSpell(const SpellDTO& dto) {
    _messenger->Pub(PlayerSelectSpell{});
    // Listeners receive the spell while the game is still paused; HideBook comes last and lets it
    // run again.
    OnSelectReceipt(dto);
    HideBook();
}

SpellReceiptHelperBehavior::SpellReceiptHelperBehavior(MagicRhombusHandler& magicRhombusHandler,
                                                       SpellCounter& spellCounter)
    : _spellCounter(spellCounter), _magicRhombusHandler(magicRhombusHandler) {
    // The pad's Construct must have run already, since it creates the behaviour whose event is
    // used here.
    magicRhombusHandler.MagicSpellBehavior().OnAddElement.Add(this, &SpellReceiptHelperBehavior::CheckReceipt);
}

void SpellReceiptHelperBehavior::SetReceipt(const SpellDTO& spellDto, const MagicElementSO& so) {
    if (!_spellCounter->GetCurrentSpellCounterViews().empty()) return;
    // The tail of a longer recipe must not stay behind this one.
    ClearHint();
    _currentReceipt = spellDto.Recipe();
    const SpellCounter::Slots& slots = _spellCounter->MagicCounterViews();
    // The shorter length sets the limit: with 3 slots, a recipe of 5 runes shows its first 3, and
    // one of 2 leaves the third slot without a hint.
    for (size_t i = 0; i < std::min(slots.size(), _currentReceipt.size()); ++i) {
        slots[i]->SetReceiptIcon(so.GetSprite(_currentReceipt[i]));
    }
}

// Runs after the rune has joined the sequence, so its position there is known. For the recipe
// Fire, Water, Air, entering Fire gives 0 and 0 and the hint stays; Air as the second rune gives 1
// against 2 and clears it. A rune outside the recipe gives -1 on that side, which never matches.
void SpellReceiptHelperBehavior::CheckReceipt(ElementType rune) {
    const auto& entered = _magicRhombusHandler->MagicSpellBehavior().CurrentSpellElementList();
    if (FirstIndexOf(entered, rune) != FirstIndexOf(_currentReceipt, rune)) ClearHint();
}

void SpellReceiptHelperBehavior::ClearHint() {
    for (const auto& slot : _spellCounter->MagicCounterViews()) slot->ClearReceiptIcon();
}

}  // namespace game
