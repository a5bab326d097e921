#pragma once

#include <vector>

#include "engine/async/scheduler.hpp"
#include "game/services/economy/purchase_service.hpp"

namespace engine {
class Context;
}

namespace game {

class LootBoxMediator;
class MediatorFactory;

// Sells chests. It takes the payment, draws the recipes and credits them before the chest's window
// opens, so that leaving the game during an opening loses nothing.
class LootBoxService : public IService, public engine::Tracked {
public:
    LootBoxService(engine::Context& context, const StaticData& staticData, CurrencyService& currencyService,
                   PurchaseService& purchaseService, MediatorFactory& mediatorFactory);
    // Stops following the shop.
    void Dispose();

    // Does nothing when the price cannot be paid, or while another chest is being opened.
    void PurchaseLootBox(CurrencyAmount<int> price, LootBoxType lootBoxType);
    // Draws and credits a chest's recipes, no spell twice. Coins, listed last, make up for the draws
    // that found nothing left.
    std::vector<RewardDTO> AcquireLootBoxDrop(LootBoxType type);
    // Goes back to the window that was open before the chest.
    void CloseLootBoxMediator();

private:
    // The spells that can still use recipes, and are either owned or found in chests.
    std::vector<const SpellDTO*> DropPool() const;
    bool IsOpening() const;
    engine::Task<> ShowOpening(std::vector<RewardDTO> rewards, LootBoxType type);

    engine::Context& _context;
    const std::vector<LootBoxDTO>& _lootBoxDataList;
    CurrencyService& _currencyService;
    PurchaseService& _purchaseService;
    MediatorFactory& _mediatorFactory;
    int _compensationForNoRecipe;

    // Runs from a payment until the window is up.
    engine::TaskHandle _showing;
    engine::Ref<LootBoxMediator> _lootBoxMediator;
};

}  // namespace game
