/*
 * Turns the offers of a boon room into cards and reports the one that is picked. Show makes a card
 * for each offer, and SetBoon gives it its text, its pictures and the message that a tap will
 * send. A tap travels from the card's event to Select, which passes it on through the view's own
 * event and then hides the view. Construct has to run before Show, which needs both the asset
 * provider and the wordings.
 */
#include "game/windows/battle/boon_selector_view.hpp"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/boon_text.hpp"
#include "game/data/game_const.hpp"
#include "game/data/index_by.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"

namespace game {
namespace {

// Indices into a card's lists of pictures and frames.
struct CardLook {
    // Compared letter for letter with the boon's name, so a boon renamed in the data falls back to
    // the template's look.
    std::string_view OfferName;
    size_t Icon;
    size_t Plank;
};

// Any other offer keeps the template's look.
constexpr CardLook CardLooks[] = {
    {"Heal", 0, 0},
    {"Max Health Bonus", 0, 0},
    {"Gold Pile", 1, 1},
    {"Giant Gold Pile", 1, 1},
    {"Spell Damage", 2, 3},
    {GameConst::TutorialBoon1, 3, 1},
    {GameConst::TutorialBoon2, 3, 1},
    {"Element Damage Bonus", 3, 1},
    {"Aggro Enemies", 4, 3},
    {"Mana Drain Practice", 4, 3},
};

std::string Red(std::string_view text) {
    return fmt::format("<color=#FF0000>{}</color>", text);
}

std::string Green(std::string_view text) {
    return fmt::format("<color=#00FF00>{}</color>", text);
}

// Fills the two gaps of a wording, the amount and the rune. A percent wording turns an amount of
// 0.25 into 25, and other wordings show it as it is. A blocked rune has no amount, so only its
// name is passed on. Effect types without a case of their own count as gains and are green.
std::string DescribeEffect(const BoonValue& effect, const BoonDTO& wording, const RunesToChange& runes) {
    const float factor = wording.DescriptionType == DescriptionValueType::Percent ? 100 : 1;
    const std::string amount = Helper::FloatText(factor * effect.Amount);
    switch (effect.Type) {
        case BoonType::DecreaseSpellDamage: return FillBoonText(wording, Red(amount), "");
        case BoonType::RandomRuneCostIncrease:
            return FillBoonText(wording, Red(amount), Red(engine::EnumName(runes.IncreaseCost)));
        case BoonType::RandomRuneDamageIncrease:
            return FillBoonText(wording, Green(amount), engine::EnumName(runes.AddDamageBonus));
        case BoonType::BlockRandomRune: return FillBoonText(wording, "", Red(engine::EnumName(runes.BlockRune) + " "));
        default: return FillBoonText(wording, Green(amount), "");
    }
}

// One line for each effect.
std::string Describe(const BoonWithPayload& offer, const BoonTexts& wordings) {
    std::string text;
    for (const BoonValue& effect : offer.Boon.BoonValues) {
        // Each effect type on offer needs an entry in the wordings, as the result of the lookup is
        // dereferenced.
        text += DescribeEffect(effect, *engine::At(wordings, effect.Type), offer.Runes) + '\n';
    }
    constexpr char Blanks[] = " \t\r\n";
    // Drops the line break that the loop leaves at the end. If the text is all blanks, the search
    // returns npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(Blanks) + 1);
    return text.erase(0, text.find_first_not_of(Blanks));
}

}  // namespace

void BoonPlankView::OnCreate() {
    // Reads _choice at the time of the tap, so it may be bound before SetBoon has filled the card.
    _selectBoonButton->OnClick.Add(this, [this] { OnSelectBoon(_choice); });
}

void BoonPlankView::SetBoon(const BoonWithPayload& offer, const AssetProvider& assetProvider,
                            const BoonTexts& boonMap) {
    // The order of the steps below matters. The boon's own name and description go in first, and a
    // spell may then overwrite them; the look from the table comes last and so wins over the
    // spell's picture.
    _choice = {offer.Boon.BoonValues, offer.Spell, offer.Runes};
    _boonName->SetText(offer.Boon.Name);
    _boonDescription->SetText(Describe(offer, boonMap));

    // Having a spell is not enough: an offer that improves a known spell also carries one. Only a
    // NewRecipe effect makes the card a lesson.
    const bool isNewSpell = offer.Spell && std::ranges::count(_choice.Boons, BoonType::NewRecipe, &BoonValue::Type) > 0;
    SetSpellName(offer.Spell, assetProvider, isNewSpell);
    SetSpellReceipt(offer.Spell, assetProvider);
    SetIcons(offer.Boon.Name);
}

void BoonPlankView::SetSpellName(const SpellDTO* spell, const AssetProvider& assetProvider, bool isNew) {
    // Without a spell isNew is false, so a plain boon gets the power canvas.
    CanvasGroupExtension::Show(isNew ? *_spellCanvas : *_powerCanvas);
    CanvasGroupExtension::Hide(isNew ? *_powerCanvas : *_spellCanvas);
    if (!spell) return;
    _boonName->SetText(spell->Name);
    (isNew ? _spellIcon : _boonIcon)->SetSprite(assetProvider.GetSpellSprite(spell->PriceType));
    // A known spell shows the last of its descriptions, while a new one keeps the text that
    // SetBoon composed.
    if (!isNew) _boonDescription->SetText(spell->Descriptions.at(spell->Descriptions.size() - 1).ShortDescription);
}

void BoonPlankView::SetSpellReceipt(const SpellDTO* spell, const AssetProvider& assetProvider) {
    if (spell) _spellCounter->ShowRecipe(assetProvider, spell->ElementsRecipe);
}

void BoonPlankView::SetIcons(std::string_view offerName) {
    const auto* look = std::ranges::find(CardLooks, offerName, &CardLook::OfferName);
    if (look == std::end(CardLooks)) return;
    // "Spell Damage", for example, takes picture 2 and frame 3. The template's lists must be long
    // enough for each index in the table.
    _boonIcon->SetSprite(_iconSprites.at(look->Icon));
    _plankIcon->SetSprite(_plankSprites.at(look->Plank));
}

void BoonSelectorView::Construct(AssetProvider& assetProvider, const StaticData& staticData) {
    _assetProvider = assetProvider;
    // The map holds pointers to the boon records, not copies, so the records have to outlive this
    // view.
    _boonsMap = IndexBy(staticData.GameDTO().BoonRoomDto.Boons, &BoonDTO::Type);
}

void BoonSelectorView::Show(const OpenBoonWindow& message) {
    // At once, so that an old card whose press is still playing cannot choose among the new.
    QelExtensions::DestroyChildren(*_planksParent, true);
    // These refer to the cards just destroyed, and Planks would go on handing them out.
    _boonPlanks.clear();
    for (const BoonWithPayload& offer : message.Boons) {
        BoonPlankView& plank = Use<engine::Scenes>().Instantiate(_assetProvider->GetBoonPlank(), *_planksParent);
        plank.SetBoon(offer, *_assetProvider, _boonsMap);
        plank.OnSelectBoon.Add(this, &BoonSelectorView::Select);
        _boonPlanks.emplace_back(plank);
    }
    CanvasGroupExtension::Show(*_canvasGroup);
}

void BoonSelectorView::Hide() {
    CanvasGroupExtension::Hide(*_canvasGroup);
}

void BoonSelectorView::Select(const BoonMessage& choice) {
    // A card reports its tap a moment late, so a second card may do so after the choice is made.
    if (!_isInteractable || !CanvasGroupExtension::IsActive(*_canvasGroup)) return;
    OnSelectBoon(choice);
    Hide();
}

void BoonSelectorView::SetBackdrop(bool shown) {
    // Leaves the canvas group and the cards alone, which is why the bare look carries over from
    // one Show to the next.
    _bg->GetObject().SetActive(shown);
    _tipText->GetObject().SetActive(shown);
}

}  // namespace game
