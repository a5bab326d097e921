/*
 * Builds one row for each spell and keeps it in step with the purchase service: level, lock,
 * price, progress and place in the list. UpdatePlanks first pulls a fresh status into each row,
 * and the order and the filter then go by the state the row has cached. Clicks travel the other
 * way, from the row to the list and on to whoever listens to the list's events; nothing is bought
 * or saved here.
 */
#include "game/windows/spells/spell_upgrade_view.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/notification_service.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/helper.hpp"
#include "game/widgets/notification_ui.hpp"
#include "game/widgets/progress_bar.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"

namespace game {
namespace {

using enum SpellPurchaseState;

constexpr engine::Color FavoriteColor{1, 235 / 255.f, 4 / 255.f, 1};
// From the top of the list down.
constexpr SpellPurchaseState RowOrder[] = {CanBePurchased, DoNoEnoughMoney, ReachedMaxLevel, Unavailable};

// Leaves out a part that costs nothing. A price of 50 coins and 3 recipes gives the coin sprite
// with 50, then a plus and the scroll sprite with 3; a price of zero gives an empty text.
std::string PriceText(const SpellPrice& price) {
    std::string text;
    if (price.Soft > 0) text += fmt::format(R"(<sprite="Coin", index=0> {} )", price.Soft);
    if (price.Recipes > 0) text += fmt::format(R"(+<sprite="Scroll", index=0> {} )", price.Recipes);
    return text;
}

void SetShown(engine::CanvasGroup& group, bool shown) {
    CanvasGroupExtension::Set(group, shown ? 1 : 0, shown, shown);
}

}  // namespace

// Must come before the other calls on a row, because IsFake and SpellDto read through _spellDto.
// Only the address of the spell is kept, so the spell has to outlive the row. It adds click
// handlers, so it is meant to run once for each row.
void SpellUpgradePlankView::Init(const SpellDTO& spell, PurchaseService& purchaseService,
                                 const AssetProvider& assetProvider) {
    _spellDto = &spell;
    _purchaseService = purchaseService;

    // The price type picks this picture, and also the resource that UpdateProgress counts.
    _spellIcon->SetSprite(assetProvider.GetSpellSprite(spell.PriceType));
    for (const auto& name : _namesSpell) name->SetText(spell.Name);
    _lockIcon->SetSprite(IsFake() ? _lockFakeSprite : _lockSprite);
    _favoriteButton->GetObject().SetActive(!IsFake());
    if (IsFake()) _buyButton->Button().TargetImage().SetSprite(_unlockFakeGray);

    _buyButton->OnClick.Add(this, [this] { OnUpgradeSpell(_spellDto->Id); });
    _favoriteButton->OnClick.Add(this, [this] { OnSetFavoriteSpell(_spellDto->Id); });
    for (const auto& button : _plankButtons) {
        button->OnClick.Add(this, [this] { OnClickPlank(*_spellDto); });
        // A placeholder's page can't be opened by a click on its row. Its buy button is handled
        // apart, by state, in UpdateBuyButton.
        button->SetInteractable(!IsFake());
    }
}

void SpellUpgradePlankView::InitSpellCounter(const std::vector<ElementType>& recipe,
                                             const AssetProvider& assetProvider) {
    _spellCounter->ShowRecipe(assetProvider, recipe);
}

void SpellUpgradePlankView::UpdateBuyState(const SpellStatus& status) {
    // Stored before the two updates below, since both decide by the cached state and not by the
    // status.
    _currentBuyState = status.State;
    _currentLvLText->SetText(fmt::format("LvL.{}", status.Level));
    SetShown(*_lockCanvas, status.State == Unavailable);
    _upgradeArrowIcon->GetObject().SetActive(status.State == CanBePurchased);

    const SpellPrice price = _purchaseService->GetSpellPrice(_spellDto->Id);
    UpdateProgress(price);
    UpdateBuyButton(price);
}

void SpellUpgradePlankView::UpdateNotification(bool isNew) {
    isNew ? _notification->Show() : _notification->Hide();
}

void SpellUpgradePlankView::UpdateFavorite(bool isFavorite) {
    _favoriteStarIcon->SetColor(isFavorite ? FavoriteColor : engine::White);
}

bool SpellUpgradePlankView::IsFake() const {
    return _spellDto->AvailableType == AvailableType::Fake;
}

void SpellUpgradePlankView::UpdateProgress(const SpellPrice& price) {
    const float recipes = _purchaseService->GetResourceCount(_spellDto->PriceType);
    _progressBar->SetMaxValue(float(price.Recipes));
    _progressBar->SetValue(recipes);
    _currentFillText->SetText(fmt::format("{}/{}", Helper::FloatText(recipes), price.Recipes));

    // Shows either the bar or the button. With 3 recipes of 10 the bar shows; at 10 the button
    // takes its place. At the last level, and for a placeholder, the button shows whatever the
    // count, because it then carries the "Max.Level" or unlock text.
    const bool isGathering = recipes < float(price.Recipes) && _currentBuyState != ReachedMaxLevel && !IsFake();
    _progressBar->GetObject().SetActive(isGathering);
    SetShown(*_buyButtonCanvas, !isGathering);
}

void SpellUpgradePlankView::UpdateBuyButton(const SpellPrice& price) {
    switch (_currentBuyState) {
        case Unavailable:
            _buyButtonText->SetText(IsFake() ? _purchaseService->GetUnlockLevelForSpellPlank(_spellDto->Id)
                                             : "Unavailable");
            break;
        case CanBePurchased:
        case DoNoEnoughMoney: _buyButtonText->SetText(PriceText(price)); break;
        case ReachedMaxLevel: _buyButtonText->SetText("Max.Level"); break;
    }
    // A price that can't be paid stays readable at half strength, while the button itself takes
    // clicks only in the state CanBePurchased.
    _buyButtonText->SetAlpha(_currentBuyState == DoNoEnoughMoney ? 0.5f : 1);
    _buyButton->SetInteractable(_currentBuyState == CanBePurchased);
    // At the last level the button's picture turns fully transparent and just the text is left.
    _buyButton->Button().TargetImage().SetAlpha(_currentBuyState == ReachedMaxLevel ? 0 : 1);
}

void SpellUpgradeView::Construct(const AssetProvider& assetProvider, PurchaseService& purchaseService,
                                 const NotificationService& notificationService) {
    // Stored before the loop, because AddPlank hands it to each new row.
    _purchaseService = purchaseService;
    for (const auto& [id, spell] : purchaseService.AllPlayerSpellsMap()) {
        if (!GetSpellUpgradePlank(id)) AddPlank(*spell, assetProvider);
        GetSpellUpgradePlank(id)->UpdateNotification(notificationService.GetSpellNotification(id));
    }
    UpdatePlanks();
    UpdateFavorites(purchaseService.FavoriteSpellList());
    // Shows all rows again, including those that ClickSortButton had hidden.
    Sort(SortingType::None);
}

void SpellUpgradeView::UpdatePlanks() {
    // All states are refreshed before any row is placed, as the loop below sorts by them.
    for (const auto& plank : _spellsPlankViews) {
        plank->UpdateBuyState(_purchaseService->GetSpellCurrentPurchaseState(plank->SpellDto().Id));
    }
    // One pass for each state, with places counted on across the passes. If A is Unavailable and B
    // and C are CanBePurchased, B gets 0, C gets 1 and A gets 2. Rows of the same state keep their
    // order in the vector. A state missing from RowOrder would leave its rows unplaced.
    size_t place = 0;
    for (const SpellPurchaseState state : RowOrder) {
        for (const auto& plank : _spellsPlankViews) {
            if (plank->CurrentBuyState() == state) plank->GetObject().SetSiblingIndex(place++);
        }
    }
}

void SpellUpgradeView::UpdateFavorites(const std::vector<SpellId>& favorites) {
    for (const auto& plank : _spellsPlankViews) {
        plank->UpdateFavorite(std::ranges::count(favorites, plank->SpellDto().Id) > 0);
    }
}

void SpellUpgradeView::ClickSortButton() {
    // With the sorting type Purchased, the first click hides the unavailable rows and the second
    // brings them back.
    Sort(_currentSortType == _sortingType ? SortingType::None : _sortingType);
}

void SpellUpgradeView::Show() {
    CanvasGroupExtension::Show(*_spellUpgradeCanvasGroup);
}

void SpellUpgradeView::Hide() {
    CanvasGroupExtension::Hide(*_spellUpgradeCanvasGroup);
}

SpellUpgradePlankView* SpellUpgradeView::GetSpellUpgradePlank(SpellId id) const {
    const auto found = std::ranges::find(_spellsPlankViews, id, [](const auto& plank) { return plank->SpellDto().Id; });
    return found == _spellsPlankViews.end() ? nullptr : found->Get();
}

void SpellUpgradeView::AddPlank(const SpellDTO& spell, const AssetProvider& assetProvider) {
    auto& plank = Use<engine::Scenes>().Instantiate(assetProvider.GetSpellUpgradePlankView(), *_spellsPlankParent);
    plank.GetObject().SetName(engine::EnumName(spell.Id));
    plank.Init(spell, *_purchaseService, assetProvider);
    plank.InitSpellCounter(spell.ElementsRecipe, assetProvider);
    plank.OnClickPlank.Add(this, &SpellUpgradeView::ClickPlank);
    plank.OnUpgradeSpell.Add(this, [this](SpellId id) { OnUpgradeSpell(id); });
    plank.OnSetFavoriteSpell.Add(this, [this](SpellId id) { OnSetFavoriteSpell(id); });
    // Stored last, once Init has set the spell, since each lookup reads SpellDto() of the rows in
    // this vector.
    _spellsPlankViews.emplace_back(plank);
}

void SpellUpgradeView::ClickPlank(const SpellDTO& spell) {
    // The lookup finds a row here, as the click came from one. This clears just the mark on the
    // row; the listener clears the one in the notification service.
    GetSpellUpgradePlank(spell.Id)->UpdateNotification(false);
    OnClickPlank(spell);
}

// Hides and shows rows but doesn't move them. It goes by the states of the last UpdatePlanks, and
// a spell that is too dear or at its last level still passes the filter.
void SpellUpgradeView::Sort(SortingType type) {
    _currentSortType = type;
    for (const auto& plank : _spellsPlankViews) {
        plank->GetObject().SetActive(type == SortingType::None || plank->CurrentBuyState() != Unavailable);
    }
}

}  // namespace game
