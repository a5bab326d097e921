/*
 * Switches a tab between the list of spells and the page of one spell, and passes what either view
 * raises on to the purchase, notification and message services. Construct has to run before
 * anything else here, since Show and the handlers use the references it stores. A purchase asked
 * for by either view ends in UpgradeSpell, which then redraws both.
 */
#include "game/windows/spells/spell_upgrade_mediator.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/notification_service.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/windows/spells/spell_info_view.hpp"
#include "game/windows/spells/spell_upgrade_view.hpp"

namespace game {

void SpellUpgradeMediator::Construct(PurchaseService& purchaseService, AssetProvider& assetProvider,
                                     StaticData& staticData, DummyGamePlayService& dummyGamePlayService,
                                     Messenger& messenger, NotificationService& notificationService,
                                     AdaptiveScreenService& adaptiveScreenService) {
    _purchaseService = purchaseService;
    _assetProvider = assetProvider;
    _messenger = messenger;
    _notificationService = notificationService;

    _spellUpgradeView->OnClickPlank.Add(this, &SpellUpgradeMediator::ClickPlank);
    _spellUpgradeView->OnUpgradeSpell.Add(this, &SpellUpgradeMediator::UpgradeSpell);
    _spellUpgradeView->OnSetFavoriteSpell.Add(this, &SpellUpgradeMediator::SetFavoriteSpell);
    // The rows are made now, behind the loading curtain, and not when the tab is first tapped.
    _spellUpgradeView->Construct(assetProvider, purchaseService, notificationService);

    _spellInfoView->OnExit.Add(this, &SpellUpgradeMediator::ExitSpellInfo);
    _spellInfoView->OnUpgradeSpell.Add(this, &SpellUpgradeMediator::UpgradeSpell);
    _spellInfoView->OnVisualShowSpell.Add(this, &SpellUpgradeMediator::VisualCastSpell);
    _spellInfoView->InitSpellInfo(purchaseService, assetProvider, dummyGamePlayService, adaptiveScreenService);
    _spellInfoView->InitSpellCounter(assetProvider.GetMagicSpellCounterView(),
                                     staticData.GameDTO().PlayerDto.MaxSpellLength);

    purchaseService.OnPurchaseSpell.Add(this, &SpellUpgradeMediator::AddNewSpell);
}

// Runs Construct on the list at each opening to catch up with what changed while the tab was
// hidden. Rows that exist are kept, but a filter left on is switched off.
void SpellUpgradeMediator::Show() {
    _isShown = true;
    _spellInfoView->Hide();
    _spellUpgradeView->Construct(*_assetProvider, *_purchaseService, *_notificationService);
    _spellUpgradeView->Show();
    _scrollRect->SetOffset(0);
    TabMediator::Show();
}

void SpellUpgradeMediator::Hide() {
    // Cleared first, so that an OnExit raised from here on is dropped by ExitSpellInfo and doesn't
    // bring the list back.
    _isShown = false;
    TabMediator::Hide();
    _spellInfoView->Hide();
}

void SpellUpgradeMediator::LockedScroll() {
    _scrollRect->SetEnabled(false);
}

void SpellUpgradeMediator::UnlockedScroll() {
    _scrollRect->SetEnabled(true);
}

SpellUpgradePlankView* SpellUpgradeMediator::GetSpellUpgradePlank(SpellId id) const {
    return _spellUpgradeView->GetSpellUpgradePlank(id);
}

void SpellUpgradeMediator::Start() {
    // Waits 0.1 before it asks for the badge. The check reads _notificationService, so Construct
    // must have run by then.
    StartRoutine(Helper::WaitScaledTime(0.1f, [this] { CheckFromNewSpellOnStart(); }));
}

void SpellUpgradeMediator::ClickPlank(const SpellDTO& spell) {
    _spellInfoView->UpdateSpellCounter(spell.ElementsRecipe);
    // The mark is cleared before the check, or the badge would still count the spell that is being
    // opened.
    _notificationService->SetNewSpellNotification(spell.Id, false);
    CheckFromNewSpellOnStart();
    _spellUpgradeView->Hide();
    _spellInfoView->Show(spell);
}

void SpellUpgradeMediator::ExitSpellInfo() {
    // A preview may fail to load after the tab was left.
    if (!_isShown) return;
    _spellInfoView->Hide();
    _spellUpgradeView->Show();
    FadeIn(engine::Ease::Linear);
}

// The outcome of the purchase isn't looked at. Both views read the state anew, so a refused
// purchase just redraws what was there.
void SpellUpgradeMediator::UpgradeSpell(SpellId id) {
    _purchaseService->PurchaseSpell(id);
    _spellUpgradeView->UpdatePlanks();
    _spellInfoView->UpdateView();
}

void SpellUpgradeMediator::SetFavoriteSpell(SpellId id) {
    _purchaseService->SaveFavoriteList(id);
    // Read back after the save, so the stars follow the service's list and not the click.
    _spellUpgradeView->UpdateFavorites(_purchaseService->FavoriteSpellList());
}

void SpellUpgradeMediator::VisualCastSpell(const SpellDTO& spell) {
    SpellMessage message = MakeSpellMessage(spell, spell.Recipe());
    // The figures shown are the spell's own, whatever the practice target resists.
    message.MainElement = ElementType::None;
    // The message is given away here, so changes to it must come earlier.
    _messenger->Pub(std::move(message));
}

// Sets the mark before the check, so that the badge counts this spell. The row picks the mark up
// at the next Show.
void SpellUpgradeMediator::AddNewSpell(const SpellDTO& spell) {
    _notificationService->SetNewSpellNotification(spell.Id, true);
    CheckFromNewSpellOnStart();
}

void SpellUpgradeMediator::CheckFromNewSpellOnStart() {
    OnUpdateNotification(WindowType::SpellUpgrade, _notificationService->GetAnySpellNotification());
}

}  // namespace game
