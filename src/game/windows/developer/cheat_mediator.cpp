/*
 * Connects the cheat panel's buttons to the game's services. CheatView reads its input fields and
 * raises events, and knows nothing of the services; CheatMediator subscribes to those events and
 * carries them out. When cheats are switched off, Construct removes the button that opens the
 * panel and leaves the events without these listeners. Hiding the interface runs as a task,
 * because it has to wait for other windows.
 */
#include "game/windows/developer/cheat_mediator.hpp"

#include <optional>
#include <sstream>

#include "engine/ui/fields.hpp"
#include "game/battle/cheat_service.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "game/windows/settings/setting_mediator.hpp"

namespace game {
namespace {

constexpr int LocationsPerUnlock = 20;

std::optional<int> ParseWholeNumber(const std::string& text) {
    std::istringstream stream(text);
    int number = 0;
    char rest = 0;
    // Reading one more character must fail, so "12" and " 12 " give 12, while "12a" and "1.5" are
    // refused. Empty text and numbers too large for an int fail at the first read.
    if (stream >> number && !(stream >> rest)) return number;
    return std::nullopt;
}

}  // namespace

void CheatView::Construct(std::vector<CurrencyType> currencies) {
    _currencies = std::move(currencies);
    // Options are added in the order of _currencies, because AddCurrency uses the dropdown's value
    // as an index into that list.
    for (const CurrencyType currency : _currencies) _currencyTypeDropdown->AddOption(engine::EnumName(currency));
}

void CheatView::Show() {
    CanvasGroupExtension::Show(*_canvasGroup);
}

void CheatView::Hide() {
    CanvasGroupExtension::Hide(*_canvasGroup);
}

void CheatView::OnCreate() {
    _addCurrencyButton->OnClick.Add(this, &CheatView::AddCurrency);
    _unlockLocationButton->OnClick.Add(this, [this] { OnUnlockNextLocation(); });
    _hideCanvasButton->OnClick.Add(this, [this] {
        // Flipped before it is reported, so the first press sends true and the next one false.
        _isHideCanvases = !_isHideCanvases;
        OnHideCanvases(_isHideCanvases);
    });
}

void CheatView::AddCurrency() {
    if (const auto amount = ParseWholeNumber(_currencyValueField->Value())) {
        OnAddCurrency(_currencies.at(_currencyTypeDropdown->Value()), *amount);
    }
}

void CheatMediator::Construct(CheatService& cheatService, CurrencyService& currencyService, LevelService& levelService,
                              MediatorFactory& mediatorFactory) {
    _cheatService = cheatService;
    _mediatorFactory = mediatorFactory;
    if (cheatService.DoNotShowCheat()) {
        QelExtensions::Deactivate(*_cheatButton);
        return;
    }

    _cheatView->Construct(cheatService.GetCurrencyType());
    _cheatView->OnAddCurrency.Add(this, [&currencyService](CurrencyType currency, int amount) {
        currencyService.AddResource(currency, amount, /*autoSave=*/true, {}, /*fly=*/true);
    });
    _cheatView->OnUnlockNextLocation.Add(this, [&levelService] {
        // The service unlocks one location per call, so a single press asks for 20 in a row.
        for (int i = 0; i < LocationsPerUnlock; ++i) levelService.UnlockDebugNextLocation();
    });
    _cheatView->OnHideCanvases.Add(this, [this](bool hide) { Spawn(HideInterface(hide)); });
}

void CheatMediator::OnCreate() {
    _cheatButton->OnClick.Add(this, [this] { _cheatView->Show(); });
    _exitCheatButton->OnClick.Add(this, [this] { _cheatView->Hide(); });
}

engine::Task<> CheatMediator::HideInterface(bool hide) {
    // Both windows are awaited before anything changes, so the interface then switches in one go,
    // with no wait in between.
    const auto settings = co_await _mediatorFactory->Get<SettingMediator>(DoOnGet::None);
    const auto currencyBar = co_await _mediatorFactory->Get<CurrencyMediator>(DoOnGet::None);

    // Each battle makes its own screen, and would not show one that was made here.
    if (const auto battleScreen = _mediatorFactory->Find<BattleMediator>()) {
        for (const auto& display : battleScreen->GetDisplays()) hide ? display->Hide() : display->Show();
    }
    if (hide) {
        settings->HideOpenSettingsButton();
        currencyBar->Hide();
        _cheatService->HideCharactersBar();
    } else {
        settings->ShowOpenSettingsButton();
        currencyBar->Show();
        _cheatService->ShowCharactersBar();
    }
}

}  // namespace game
