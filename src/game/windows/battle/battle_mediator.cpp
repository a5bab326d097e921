/*
 * Joins the battle's services to the widgets of its window. Construct stores the services, fills
 * the displays and subscribes; from then on battle events flow to the displays, and taps flow to
 * the spell service, the book or the messenger. The rune pad and the spell book are built by the
 * first Show, from the services that Construct stored, so Construct has to come first. Until that
 * Show there is no pad, which is why Hide and Dispose check before they touch it or the book.
 */
#include "game/windows/battle/battle_mediator.hpp"

#include "game/battle/spell_service.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/setting_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "game/windows/battle/room_progress_display.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"

namespace game {

void BattleMediator::Construct(TouchInputService& touchService, SpellService& spellService, Messenger& messenger,
                               const PlayerUpgradeService& playerUpgradeService, AssetProvider& assetProvider,
                               AdaptiveScreenService& adaptiveScreenService,
                               SelectRhombusDebugService& mageSimDebugService, const StaticData& staticData,
                               SettingService& settingService, bool autoConstructSpell) {
    _touchService = touchService;
    _spellService = spellService;
    _messenger = messenger;
    _assetProvider = assetProvider;
    _mageSimDebugService = mageSimDebugService;
    _settingService = settingService;
    _autoConstructSpell = autoConstructSpell;

    _roomsProgressDisplay->Construct(messenger);
    adaptiveScreenService.InitBattleMediator(this);
    _boonSelector->Construct(assetProvider, staticData);
    // Reads _spellService, and the listeners below read _messenger, so all three calls have to
    // follow the assignments above.
    InitDisplays(playerUpgradeService, adaptiveScreenService);
    ListenToPlayer();
    ListenToBattle();
}

void BattleMediator::Dispose() {
    // The book may have been opened in the battle's last frame, and must not leave the game paused.
    if (_spellBookHelper) _spellBookHandler->HideBook();
    GetObject().DestroyImmediate();
}

// The battle began before this window existed, so its first messages went unheard.
void BattleMediator::InitDisplays(const PlayerUpgradeService& playerUpgradeService,
                                  AdaptiveScreenService& adaptiveScreenService) {
    _screenDisplay->SetRawImage(adaptiveScreenService);
    _screenDisplay->SetRenderTexture(adaptiveScreenService);
    _manaDisplay->SetMana(_spellService->ManaStruct());
    _powerDisplay->SetPower(playerUpgradeService.GetStatValue(StatType::Damage));
    const float health = playerUpgradeService.GetStatValue(StatType::HealthPoints);
    // The stat serves as both value and maximum, so the battle opens with a full bar: a stat of 80
    // shows 80 out of 80.
    _hpDisplay->SetHp(health, health);
}

void BattleMediator::ListenToPlayer() {
    _showBookButton->OnClick.Add(this, &BattleMediator::OpenBook);
    _rollBackLastElementButton->OnClick.Add(this, &BattleMediator::RollBackLastElement);
    // The helper is looked up when a spell is picked, not now. It is still null at this point, as
    // BuildPadAndBook makes it later.
    _spellBookHandler->OnSelectReceipt.Add(this, [this](const SpellDTO& spell) {
        _spellBookHelper->SetReceipt(spell, _assetProvider->GetMagicElementSO());
    });
    _boonSelector->OnSelectBoon.Add(this, [this](const BoonMessage& choice) { _messenger->Pub(choice); });
}

void BattleMediator::ListenToBattle() {
    _spellService->OnCastSpell.Add(this, [this](const SpellMessage& spell) { _spellDisplay->ShowName(spell.Name); });
    // The display is the subscriber itself, since the event's argument is just what SetMana takes.
    // Events of another shape go through a lambda that unpacks them.
    _spellService->OnChangeManaCost.Add(_manaDisplay.Get(), &ManaDisplay::SetMana);

    Messenger& bus = *_messenger;
    bus.Sub<OpenBoonWindow>(_boonSelector.Get(), &BoonSelectorView::Show);
    bus.Sub<CloseBoonWindow>(this, [this](CloseBoonWindow) { _boonSelector->Hide(); });
    bus.Sub<HealthDisplayMessage>(this, [this](HealthDisplayMessage hp) { _hpDisplay->SetHp(hp.Value, hp.MaxValue); });
    bus.Sub<PowerDisplayMessage>(this, [this](PowerDisplayMessage power) { _powerDisplay->SetPower(power.Value); });
    // The texture is read from the service when the message arrives, so a texture that has been
    // replaced is handed to the picture again here.
    bus.Sub<ScreenDisplayMessage>(this, [this](const ScreenDisplayMessage& screen) {
        _screenDisplay->SetRenderTexture(*screen.AdaptiveScreenService);
    });
    bus.Sub<BossHealth>(this, [this](BossHealth hp) { _bossHpDisplay->SetHp(hp.Value, hp.MaxValue); });
}

void BattleMediator::Show() {
    // An empty handler marks the first Show. Later ones reuse the pad and the book, and only
    // switch the pad back on after a Hide.
    if (!_magicRhombusHandler) BuildPadAndBook();
    _magicRhombusHandler->GetObject().SetActive(true);
    Mediator::Show();
}

void BattleMediator::Hide() {
    // Hide may come before the first Show, when no layout has been chosen yet.
    if (_magicRhombusHandler) _magicRhombusHandler->GetObject().SetActive(false);
    Mediator::Hide();
}

void BattleMediator::BuildPadAndBook() {
    // The layout is chosen once for each window: MiddleButton2 gives the square and every other
    // value the diamond. A change of RhombusType after the first Show has no effect on this
    // window.
    const bool isSquare = _mageSimDebugService->RhombusType == RhombusType::MiddleButton2;
    _magicRhombusHandler = isSquare ? _magicRhombusHandler_3 : _magicRhombusHandler_2;
    // The circle has no place for a button that is switched off.
    _magicRhombusHandler->GetObject().SetActive(true);
    _magicRhombusHandler->Construct(*_touchService, *_spellService, *_assetProvider, *_spellCounter, *_messenger,
                                    _autoConstructSpell, isSquare);

    _spellBookHandler->Construct(*_spellService, *_assetProvider, *_messenger, *_settingService);
    // Takes the pad by reference, so the layout has to be chosen before this line.
    _spellBookHelper = std::make_unique<SpellReceiptHelperBehavior>(*_magicRhombusHandler, *_spellCounter);
}

engine::Vec3 BattleMediator::GetManaIconPos() const {
    return _manaDisplay->GetIconPos();
}

std::vector<engine::Ref<IDisplay>> BattleMediator::GetDisplays() const {
    return {_hpDisplay, _manaDisplay, _powerDisplay, _spellDisplay, _roomsProgressDisplay};
}

SpellBookPlankView* BattleMediator::PeriodicHealPlank() const {
    return _spellBookHandler->GetPlank(SpellId::PeriodicHealingSpell);
}

void BattleMediator::HideSpellBook() {
    _showBookButton->GetObject().SetActive(false);
}

void BattleMediator::ShowSpellBook() {
    _showBookButton->GetObject().SetActive(true);
}

void BattleMediator::DisableBoonViewInteraction() {
    _boonSelector->DisableInteraction();
}

void BattleMediator::EnableBoonViewInteraction() {
    _boonSelector->EnableInteraction();
}

void BattleMediator::HideBoonBg() {
    _boonSelector->HideBG();
}

void BattleMediator::ReturnBoonBg() {
    _boonSelector->ShowBg();
}

// Needs the pad, so the window must have been shown. The rune that the pad names as its last tells
// the spell service what to refund.
void BattleMediator::RollBackLastElement() {
    _spellService->AddMana(_magicRhombusHandler->GetLastElement());
}

void BattleMediator::OpenBook() {
    // The settings may have opened while the book's button was going down.
    if (_settingService->IsPaused()) return;
    // Published before the book is shown, and only when it really opens: a tap dropped by the
    // check above sends nothing.
    _messenger->Pub(OpenSpellBook{});
    _spellBookHandler->ShowBook();
}

}  // namespace game
