#pragma once

#include <vector>

#include "game/data/enums.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Dropdown;
class TextField;
}  // namespace engine

namespace game {

class CheatService;
class CurrencyService;
class LevelService;
class MediatorFactory;
class SimpleButton;

// The cheat panel's controls.
class CheatView : public engine::Component {
public:
    engine::Event<CurrencyType, int> OnAddCurrency;
    // With whether to hide the interface, or to show it again.
    engine::Event<bool> OnHideCanvases;
    engine::Event<> OnUnlockNextLocation;

    // Lists the currencies to choose from.
    void Construct(std::vector<CurrencyType> currencies);
    void Show();
    void Hide();

private:
    void OnCreate() override;
    // Does nothing unless the amount is a whole number.
    void AddCurrency();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Dropdown> _currencyTypeDropdown;
    engine::Ref<engine::TextField> _currencyValueField;
    engine::Ref<SimpleButton> _hideCanvasButton;
    engine::Ref<SimpleButton> _addCurrencyButton;
    engine::Ref<SimpleButton> _unlockLocationButton;

    std::vector<CurrencyType> _currencies;
    bool _isHideCanvases = false;

    ENGINE_FIELDS(CheatView, engine::Component, _canvasGroup, _currencyTypeDropdown, _currencyValueField,
                  _hideCanvasButton, _addCurrencyButton, _unlockLocationButton);
};

// The developers' cheat button and the panel that it opens: add a currency, unlock the locations,
// hide the interface. Without --show-cheats there is nothing of it to see or press.
class CheatMediator : public Mediator {
public:
    void Construct(CheatService& cheatService, CurrencyService& currencyService, LevelService& levelService,
                   MediatorFactory& mediatorFactory);

private:
    void OnCreate() override;
    engine::Task<> HideInterface(bool hide);

    engine::Ref<CheatView> _cheatView;
    engine::Ref<SimpleButton> _cheatButton;
    engine::Ref<SimpleButton> _exitCheatButton;

    engine::Ref<CheatService> _cheatService;
    engine::Ref<MediatorFactory> _mediatorFactory;

    ENGINE_FIELDS(CheatMediator, Mediator, _cheatView, _cheatButton, _exitCheatButton);
};

}  // namespace game
