#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/data/enums.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class NotificationService;
class NotificationUi;
class ProgressBar;
class PurchaseService;
class SimpleButton;
class SpellCounter;
struct SpellDTO;
struct SpellPrice;
struct SpellStatus;

// One spell's row: its picture, name, recipe and level, and either the recipes gathered toward the
// next level or, once they suffice, the button that buys it.
class SpellUpgradePlankView : public engine::Component {
public:
    engine::Event<SpellId> OnUpgradeSpell;
    engine::Event<const SpellDTO&> OnClickPlank;
    engine::Event<SpellId> OnSetFavoriteSpell;

    void Init(const SpellDTO& spell, PurchaseService& purchaseService, const AssetProvider& assetProvider);
    void InitSpellCounter(const std::vector<ElementType>& recipe, const AssetProvider& assetProvider);
    void UpdateBuyState(const SpellStatus& status);
    void UpdateNotification(bool isNew);
    void UpdateFavorite(bool isFavorite);

    const SpellDTO& SpellDto() const { return *_spellDto; }
    engine::Image& BgImage() const { return *_bgImage; }
    SpellPurchaseState CurrentBuyState() const { return _currentBuyState; }

private:
    bool IsFake() const;
    void UpdateProgress(const SpellPrice& price);
    void UpdateBuyButton(const SpellPrice& price);

    engine::Ref<engine::Image> _spellIcon;
    engine::Ref<engine::Image> _lockIcon;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _upgradeArrowIcon;
    std::vector<engine::Ref<engine::Text>> _namesSpell;
    engine::Ref<SpellCounter> _spellCounter;
    engine::Ref<engine::Image> _favoriteStarIcon;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::Text> _currentLvLText;
    engine::Ref<engine::Text> _currentFillText;
    engine::Ref<NotificationUi> _notification;
    engine::Ref<engine::CanvasGroup> _lockCanvas;
    engine::Ref<engine::CanvasGroup> _buyButtonCanvas;
    std::vector<engine::Ref<SimpleButton>> _plankButtons;
    engine::Ref<SimpleButton> _favoriteButton;
    engine::Ref<SimpleButton> _buyButton;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Sprite _lockSprite;
    // The lock and the button of a placeholder.
    engine::Sprite _lockFakeSprite;
    engine::Sprite _unlockFakeGray;

    const SpellDTO* _spellDto = nullptr;
    engine::Ref<PurchaseService> _purchaseService;
    SpellPurchaseState _currentBuyState = SpellPurchaseState::Unavailable;

    ENGINE_FIELDS(SpellUpgradePlankView, engine::Component, _spellIcon, _lockIcon, _bgImage, _upgradeArrowIcon,
                  _namesSpell, _spellCounter, _favoriteStarIcon, _progressBar, _currentLvLText, _currentFillText,
                  _notification, _lockCanvas, _buyButtonCanvas, _plankButtons, _favoriteButton, _buyButton,
                  _buyButtonText, _lockSprite, _lockFakeSprite, _unlockFakeGray);
};

// Which rows the list shows: all of them, or those of the spells that are owned.
enum class SortingType { None = 0, Purchased = 1 };
BOOST_DESCRIBE_ENUM(SortingType, None, Purchased)

// The list of all the player's spells, with those that can be upgraded on top.
class SpellUpgradeView : public engine::Component {
public:
    engine::Event<const SpellDTO&> OnClickPlank;
    engine::Event<SpellId> OnUpgradeSpell;
    engine::Event<SpellId> OnSetFavoriteSpell;

    // Brings the whole list up to date. The spells never change, so only the first call makes rows.
    void Construct(const AssetProvider& assetProvider, PurchaseService& purchaseService,
                   const NotificationService& notificationService);
    // Refreshes each row's state, and their order.
    void UpdatePlanks();
    // Lights the stars of these spells and puts out the others.
    void UpdateFavorites(const std::vector<SpellId>& favorites);
    // Switches between all rows and those that the template's sorting type picks.
    void ClickSortButton();

    void Show();
    void Hide();
    // Null for a spell that has no row.
    SpellUpgradePlankView* GetSpellUpgradePlank(SpellId id) const;

private:
    void AddPlank(const SpellDTO& spell, const AssetProvider& assetProvider);
    void ClickPlank(const SpellDTO& spell);
    void Sort(SortingType type);

    engine::Ref<engine::CanvasGroup> _spellUpgradeCanvasGroup;
    engine::Ref<engine::Object> _spellsPlankParent;
    SortingType _sortingType = SortingType::Purchased;

    SortingType _currentSortType = SortingType::None;
    engine::Ref<PurchaseService> _purchaseService;
    // In the catalogue's order, whatever their order on the screen.
    std::vector<engine::Ref<SpellUpgradePlankView>> _spellsPlankViews;

    ENGINE_FIELDS(SpellUpgradeView, engine::Component, _spellUpgradeCanvasGroup, _spellsPlankParent, _sortingType);
};

}  // namespace game
