#pragma once

#include "game/widgets/notification_ui.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class ScrollView;
}

namespace game {

class AdaptiveScreenService;
class AssetProvider;
class DummyGamePlayService;
class Messenger;
class NotificationService;
class PurchaseService;
class SpellInfoView;
class SpellUpgradePlankView;
class SpellUpgradeView;
class StaticData;
struct SpellDTO;

// The menu's spells tab: the list of spells, or in its place the page of one of them. It asks for
// its tab's badge while a spell is new.
class SpellUpgradeMediator : public TabMediator, public INotificationUser {
public:
    void Construct(PurchaseService& purchaseService, AssetProvider& assetProvider, StaticData& staticData,
                   DummyGamePlayService& dummyGamePlayService, Messenger& messenger,
                   NotificationService& notificationService, AdaptiveScreenService& adaptiveScreenService);
    // Always opens on the top of the list.
    void Show() override;
    void Hide() override;
    // Tells the tab whether any spell is new.
    void CheckFromNewSpellOnStart();

    // For the tutorial.
    void LockedScroll();
    void UnlockedScroll();
    // Null for a spell that has no row.
    SpellUpgradePlankView* GetSpellUpgradePlank(SpellId id) const;

private:
    void Start() override;

    void ClickPlank(const SpellDTO& spell);
    void ExitSpellInfo();
    void UpgradeSpell(SpellId id);
    void SetFavoriteSpell(SpellId id);
    void VisualCastSpell(const SpellDTO& spell);
    void AddNewSpell(const SpellDTO& spell);

    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<SpellInfoView> _spellInfoView;
    engine::Ref<SpellUpgradeView> _spellUpgradeView;

    engine::Ref<Messenger> _messenger;
    engine::Ref<AssetProvider> _assetProvider;
    engine::Ref<PurchaseService> _purchaseService;
    engine::Ref<NotificationService> _notificationService;
    bool _isShown = false;

    ENGINE_FIELDS(SpellUpgradeMediator, TabMediator, _scrollRect, _spellInfoView, _spellUpgradeView);
};

}  // namespace game
