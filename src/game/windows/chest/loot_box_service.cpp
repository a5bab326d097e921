/*
 * Turns a chest purchase into credited rewards, and then into a window that presents them. The
 * shop's OnLootBoxShow event enters at PurchaseLootBox, which takes the price, draws and credits
 * the rewards, and starts a coroutine that hands the finished list to the mediator. The window
 * therefore decides nothing about what was won. _showing and the mediator's own state together
 * keep a second purchase out until the opening is over, and the mediator's close event brings back
 * the previous window.
 */
#include "game/windows/chest/loot_box_service.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/math.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/toolkit/helper.hpp"
#include "game/windows/chest/loot_box_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"

namespace game {

LootBoxService::LootBoxService(engine::Context& context, const StaticData& staticData, CurrencyService& currencyService,
                               PurchaseService& purchaseService, MediatorFactory& mediatorFactory)
    : _context(context),
      _lootBoxDataList(staticData.GameDTO().ShopDto.LootBoxesDTOs),
      _currencyService(currencyService),
      _purchaseService(purchaseService),
      _mediatorFactory(mediatorFactory),
      _compensationForNoRecipe(staticData.GameDTO().PlayerDto.NoRecipesInLootBoxCompensation) {
    _purchaseService.OnLootBoxShow.Add(this, &LootBoxService::PurchaseLootBox);
}

void LootBoxService::Dispose() {
    _purchaseService.OnLootBoxShow.RemoveAll(this);
}

void LootBoxService::PurchaseLootBox(CurrencyAmount<int> price, LootBoxType lootBoxType) {
    // IsOpening is asked first, so a purchase turned away because of a running opening costs
    // nothing.
    if (IsOpening() || !_currencyService.TrySubtractResource(price.Type, price.Amount)) return;
    _showing =
        _context.Use<engine::Scheduler>().Start(*this, ShowOpening(AcquireLootBoxDrop(lootBoxType), lootBoxType));
}

std::vector<RewardDTO> LootBoxService::AcquireLootBoxDrop(LootBoxType type) {
    const auto chest = std::ranges::find(_lootBoxDataList, type, &LootBoxDTO::LootBoxType);
    if (chest == _lootBoxDataList.end()) throw std::out_of_range("There is no chest " + engine::EnumName(type));

    std::vector<const SpellDTO*> pool = DropPool();
    std::vector<RewardDTO> rewards;
    int drawsLeft = std::max(chest->RewardsCount, 0);
    for (; drawsLeft > 0 && !pool.empty(); --drawsLeft) {
        const SpellDTO* spell = Helper::GetRandomWithWeights(pool, _context.Use<engine::Random>());
        // Taking the spell out of the pool keeps it from being drawn twice; the pool may run dry
        // before the draws do.
        std::erase(pool, spell);
        rewards.push_back({spell->PriceType, 1});
    }
    // With 5 draws and 3 spells in the pool, 2 draws are left over; at a compensation of 50 for
    // each, that pays 100.
    const int compensation = engine::ToInt(double(drawsLeft) * _compensationForNoRecipe);
    if (compensation > 0) rewards.push_back({CurrencyType::Soft, compensation});

    for (const RewardDTO& reward : rewards) _currencyService.AddResource(reward.CurrencyType, reward.Count);
    return rewards;
}

std::vector<const SpellDTO*> LootBoxService::DropPool() const {
    std::vector<const SpellDTO*> pool;
    for (const auto& [id, spell] : _purchaseService.AllPlayerSpellsMap()) {
        const bool isOwned = _purchaseService.GetSpellCurrentPurchaseState(id).State != SpellPurchaseState::Unavailable;
        const bool canDrop = isOwned || spell->AvailableType == AvailableType::FromLootBox;
        if (canDrop && _purchaseService.NeedMoreRecipesForSpell(id)) pool.push_back(spell);
    }
    return pool;
}

bool LootBoxService::IsOpening() const {
    // The task covers the time until the window is up and the mediator covers the rest. The
    // reference is null before the first opening.
    return _showing.IsRunning() || (_lootBoxMediator && _lootBoxMediator->IsOpening());
}

engine::Task<> LootBoxService::ShowOpening(std::vector<RewardDTO> rewards, LootBoxType type) {
    _lootBoxMediator = co_await _mediatorFactory.Get<LootBoxMediator>(DoOnGet::Hide);
    // An opening that was hidden before its end never reported a close.
    _lootBoxMediator->OnCloseLootBox.RemoveAll(this);
    _lootBoxMediator->OnCloseLootBox.Add(this, &LootBoxService::CloseLootBoxMediator);
    _lootBoxMediator->SetRewards(std::move(rewards), type);
    co_await _mediatorFactory.Show<LootBoxMediator>();
}

void LootBoxService::CloseLootBoxMediator() {
    _lootBoxMediator->OnCloseLootBox.RemoveAll(this);
    _mediatorFactory.ShowPrevious();
}

}  // namespace game
