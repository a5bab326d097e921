#pragma once

#include <memory>
#include <vector>

#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/windows/battle/displays.hpp"
#include "game/windows/battle/rune_pad.hpp"
#include "game/windows/battle/spell_book.hpp"
#include "game/windows/framework/mediator.hpp"

namespace game {

class BoonSelectorView;
class PlayerUpgradeService;
class RoomProgressDisplay;
class SelectRhombusDebugService;
class StaticData;

// The battle screen; each battle has its own. It holds no rules: it passes the battle's messages on to
// the displays, and the player's choices back to the battle.
class BattleMediator : public Mediator, public IBattleScreen, public IRuneButtons {
public:
    void Construct(TouchInputService& touchService, SpellService& spellService, Messenger& messenger,
                   const PlayerUpgradeService& playerUpgradeService, AssetProvider& assetProvider,
                   AdaptiveScreenService& adaptiveScreenService, SelectRhombusDebugService& mageSimDebugService,
                   const StaticData& staticData, SettingService& settingService, bool autoConstructSpell);
    // Destroys the window now.
    void Dispose();

    // The first time, this builds the rune pad and the spell book.
    void Show() override;
    void Hide() override;

    engine::Vec3 GetManaIconPos() const override;
    // What the cheat panel hides: everything but the battle's picture and the boss's bar.
    std::vector<engine::Ref<IDisplay>> GetDisplays() const;

    // What lessons point at. They exist once the window has been shown.
    MagicElementView& Rune(ElementType rune) const override { return _magicRhombusHandler->Rune(rune); }
    SimpleButton& ActivateSpellButton() const { return _magicRhombusHandler->ActivateSpellButton(); }
    SimpleButton& SpellBookButton() const { return *_showBookButton; }
    const std::vector<ElementType>& EnteredRunes() const {
        return _magicRhombusHandler->MagicSpellBehavior().CurrentSpellElementList();
    }
    // Null when that spell is not in the book.
    SpellBookPlankView* PeriodicHealPlank() const;

    // These two concern the button that opens the book.
    void HideSpellBook();
    void ShowSpellBook();
    void DisableBoonViewInteraction();
    void EnableBoonViewInteraction();
    void HideBoonBg();
    void ReturnBoonBg();
    // Takes the last rune back and refunds its mana.
    void RollBackLastElement();

private:
    void InitDisplays(const PlayerUpgradeService& playerUpgradeService, AdaptiveScreenService& adaptiveScreenService);
    void ListenToPlayer();
    void ListenToBattle();
    void BuildPadAndBook();
    void OpenBook();

    engine::Ref<SpellCounter> _spellCounter;
    engine::Ref<BoonSelectorView> _boonSelector;
    engine::Ref<SimpleButton> _rollBackLastElementButton;
    engine::Ref<SpellBookHandler> _spellBookHandler;
    // The runes as a diamond, and as a square.
    engine::Ref<MagicRhombusHandler> _magicRhombusHandler_2;
    engine::Ref<MagicRhombusHandler> _magicRhombusHandler_3;
    engine::Ref<HpDisplay> _hpDisplay;
    engine::Ref<ManaDisplay> _manaDisplay;
    engine::Ref<PowerDisplay> _powerDisplay;
    engine::Ref<SpellDisplay> _spellDisplay;
    engine::Ref<ScreenDisplay> _screenDisplay;
    engine::Ref<BossHpDisplay> _bossHpDisplay;
    engine::Ref<RoomProgressDisplay> _roomsProgressDisplay;
    engine::Ref<SimpleButton> _showBookButton;

    engine::Ref<Messenger> _messenger;
    engine::Ref<SpellService> _spellService;
    engine::Ref<AssetProvider> _assetProvider;
    engine::Ref<TouchInputService> _touchService;
    engine::Ref<SelectRhombusDebugService> _mageSimDebugService;
    engine::Ref<SettingService> _settingService;
    bool _autoConstructSpell = false;

    // The layout in use.
    engine::Ref<MagicRhombusHandler> _magicRhombusHandler;
    std::unique_ptr<SpellReceiptHelperBehavior> _spellBookHelper;

    ENGINE_FIELDS(BattleMediator, Mediator, _spellCounter, _boonSelector, _rollBackLastElementButton, _spellBookHandler,
                  _magicRhombusHandler_2, _magicRhombusHandler_3, _hpDisplay, _manaDisplay, _powerDisplay,
                  _spellDisplay, _screenDisplay, _bossHpDisplay, _roomsProgressDisplay, _showBookButton);
};

}  // namespace game
