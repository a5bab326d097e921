/*
 * Fills the panels that close a battle, one for a win and one for a loss. OpenWinView and
 * OpenLooseView both lead to Open, which hides both panels, fills the chosen one from the message
 * and shows it, so the two are not seen together. The asset provider has to arrive through
 * Construct before a result with rewards is opened, because both the planks and the recipe icons
 * come from it.
 */
#include "game/windows/result/finish_level_mediator.hpp"

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/messages.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {

void EndLevelPlankView::Construct(int count, engine::Sprite icon, bool isCurrency) {
    for (const auto& image : _icons) image->SetSprite(icon);
    _countText->SetText(fmt::format("x{}", count));
    // The canvas of the other kind is hidden explicitly, so the result does not depend on how the
    // prefab was saved.
    CanvasGroupExtension::Hide(isCurrency ? *_spellCanvas : *_currencyCanvas);
    CanvasGroupExtension::Show(isCurrency ? *_currencyCanvas : *_spellCanvas);
}

void EndLevelView::Construct(const AssetProvider& assetProvider) {
    _assetProvider = assetProvider;
}

void EndLevelView::Init(const EndLevelMessage& result) {
    _locationName->SetText(result.LocationName);
    _currentProgressLevel->SetText(fmt::format("Current Room: {}", result.CurrentLevelIndex));
    _maxProgressLevel->SetText(fmt::format("Max Progress Rooms: {}", result.CurrentLevelMaxProgress));

    const auto isBasicAttack = [](const SpellDTO* spell) { return spell->Id == SpellId::Default; };
    // An empty spell list passes all_of, so it counts as having no recipes, just like a list of
    // default attacks.
    const bool hasRecipes = !std::ranges::all_of(result.SpellDto, isBasicAttack);
    // Soft 0 with default attacks alone brings up the notice; Soft 30 hides it and adds a plank
    // reading "x30".
    _noRewardsView->SetActive(result.Soft <= 0 && !hasRecipes);

    // A panel can be filled more than once, and without this the planks of the last result would
    // remain among the new ones.
    QelExtensions::DestroyChildren(*_parent);
    if (result.Soft > 0) AddPlank(result.Soft, _softSprite, true);
    if (!hasRecipes) return;
    for (const SpellDTO* spell : result.SpellDto) {
        AddPlank(1, _assetProvider->GetSpellFinishRewardSprite(spell->PriceType), false);
    }
}

void EndLevelView::AddPlank(int count, engine::Sprite icon, bool isCurrency) {
    auto& plank = Use<engine::Scenes>().Instantiate(_assetProvider->GetEndLevelPlankViewPrefab(), *_parent);
    plank.Construct(count, icon, isCurrency);
}

void FinishLevelMediator::OnCreate() {
    _endButton->OnClick.Add(this, [this] { OnClickEnd(); });
    HideViews();
}

void FinishLevelMediator::Construct(const AssetProvider& assetProvider) {
    _winLevelView->Construct(assetProvider);
    _looseLevelView->Construct(assetProvider);
}

void FinishLevelMediator::Open(EndLevelView& view, const EndLevelMessage& result) {
    HideViews();
    view.Init(result);
    view.Show();
}

void FinishLevelMediator::HideViews() {
    _winLevelView->Hide();
    _looseLevelView->Hide();
}

}  // namespace game
