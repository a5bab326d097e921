/*
 * Fills and empties a row of rune slots. SpellCounter owns the order of the slots and picks which
 * one to change, while each slot keeps its own empty flag and looks. Entering runes takes the
 * first empty slot and undoing clears the last filled one, so these two keep the runes packed at
 * the front. ShowRecipe rewrites the whole row.
 */
#include "game/widgets/spell_counter.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/services/assets/asset_provider.hpp"

namespace game {
namespace {

// Given without the leading '#', which SetNameRune writes into the colour tag.
std::string_view NameColor(ElementType element) {
    switch (element) {
        case ElementType::Fire: return "FF0000FF";
        case ElementType::Water: return "0000FFFF";
        case ElementType::Air: return "00FFFFFF";
        case ElementType::Earth: return "7F7F7FFF";
        default: return "FFFFFFFF";
    }
}

}  // namespace

engine::Sprite MagicSpellCounterView::SpellIcon() const {
    return _spellIcon->GetSprite();
}

void MagicSpellCounterView::SetSpellIcon(engine::Sprite sprite, bool needBg, bool meta) {
    _isEmpty = false;
    _spellIcon->SetSprite(sprite);
    _spellIcon->SetColor(engine::White);
    _spellIcon->GetObject().SetSize(meta ? _metaSize : _coreSize);
    _bgIcon->GetObject().SetActive(needBg);
    _bgIcon->SetSprite(meta ? _metaBgSprite : _coreBgSprite);
    // Needed to bring the rune's object back, as a hint switches it off.
    ClearReceiptIcon();
}

void MagicSpellCounterView::Clear() {
    _isEmpty = true;
    // The icon turns transparent but its object stays active, because ShowHint alone decides which
    // of rune and hint is active.
    _spellIcon->SetColor(engine::Clear);
}

void MagicSpellCounterView::SetReceiptIcon(engine::Sprite sprite) {
    _receiptIcon->SetSprite(sprite);
    ShowHint(true);
}

void MagicSpellCounterView::ClearReceiptIcon() {
    ShowHint(false);
}

void MagicSpellCounterView::SetNameRune(ElementType elementType) {
    _nameText->SetText(fmt::format("<color=#{}>{}", NameColor(elementType), engine::EnumName(elementType)));
    // Only the pale name needs an outline on the pale plate; the dark ones would drown in it.
    _nameText->SetOutline(elementType == ElementType::Air);
    _namePlate->SetActive(true);
}

// Exactly one of the two objects is active after this call.
void MagicSpellCounterView::ShowHint(bool show) {
    _receiptIcon->GetObject().SetActive(show);
    _spellIcon->GetObject().SetActive(!show);
}

SpellCounter::Slots SpellCounter::GetCurrentSpellCounterViews() const {
    Slots filled = _magicCounterViews;
    // Works on a copy of the row, so the row itself keeps its empty slots.
    std::erase_if(filled, [](const auto& slot) { return slot->IsEmpty(); });
    return filled;
}

void SpellCounter::InitSpellCounter(const engine::Template<MagicSpellCounterView>& slot, int count) {
    for (int i = 0; i < count; ++i) {
        // Cleared at once so that the new slot counts as empty and shows no icon from the
        // template.
        _magicCounterViews.emplace_back(Use<engine::Scenes>().Instantiate(slot, *_spellParent))->Clear();
    }
}

void SpellCounter::UpdateSpellCounter(engine::Sprite elementSprite) {
    const auto slot = std::ranges::find_if(_magicCounterViews, &MagicSpellCounterView::IsEmpty);
    // A rune that finds the row full is dropped.
    if (slot != _magicCounterViews.end()) (*slot)->SetSpellIcon(elementSprite, true, false);
}

void SpellCounter::ClearLastElement() {
    const Slots filled = GetCurrentSpellCounterViews();
    if (!filled.empty()) filled.back()->Clear();
}

void SpellCounter::ClearCounters() {
    for (const auto& slot : _magicCounterViews) slot->Clear();
}

void SpellCounter::ShowRecipe(const AssetProvider& assets, const std::vector<ElementType>& recipe, RecipeLook look) {
    std::vector<ElementType> runes = recipe;
    std::erase(runes, ElementType::None);
    // The difference is signed: 5 runes in a row of 3 add 2 slots, while 2 runes give -1 and the
    // loop adds none. Without the casts the unsigned sizes would wrap around.
    InitSpellCounter(assets.GetMagicSpellCounterView(), int(runes.size()) - int(_magicCounterViews.size()));
    // Slots beyond the recipe must count as empty, or GetCurrentSpellCounterViews would still
    // return their old runes.
    ClearCounters();

    for (size_t i = 0; i < _magicCounterViews.size(); ++i) {
        MagicSpellCounterView& slot = *_magicCounterViews[i];
        // Switches slots on as well as off, so a long recipe after a short one gets back the slots
        // hidden before.
        slot.GetObject().SetActive(i < runes.size());
        if (i >= runes.size()) continue;
        slot.SetSpellIcon(assets.GetMagicElementSO().GetSprite(runes[i]), true, look.Meta);
        if (look.ShowNames) slot.SetNameRune(runes[i]);
    }
}

}  // namespace game
