/*
 * Puts a single value in coins on a save. It runs the game to its menu, then adds up the coins
 * held, the stat levels bought, the spells owned and the recipes still unspent, at prices from the
 * static data. Recipes are turned into coins through the price of a rare chest, so that figure
 * enters both the spells and the leftovers.
 */
#include "playtest/audit.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/core.h>

#include "game/app/states/menu_states.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "playtest/playtest.hpp"

namespace test {
namespace {

using namespace game;

// The record must be there.
template <class Record, class Key>
const Record& With(const std::vector<Record>& records, Key Record::*field, Key key) {
    // With no match the index equals the size, so at() throws instead of reading past the end.
    return records.at(std::ranges::find(records, key, field) - records.begin());
}

double RecipeWorth(const GameDTO& data) {
    const LootBoxDTO& chest = With(data.ShopDto.LootBoxesDTOs, &LootBoxDTO::LootBoxType, LootBoxType::RARE);
    return double(chest.PriceValue) / chest.RewardsCount;
}

double SpellWorth(const GameDTO& data, const SpellDTO& spell, int level) {
    const RarityCostDTO& cost = With(data.PlayerDto.RarityCostList, &RarityCostDTO::Type, spell.Rarity);
    double worth = spell.AvailableType == AvailableType::FromShop
                       ? With(data.ShopDto.CurrencyShopDTO, &CurrencyShopDTO::CurrencyType, spell.PriceType).Price
                       : cost.UnlockShardsAmount * RecipeWorth(data);
    // Level 1 adds nothing. Level 3 adds the steps for 1 and 2, with coins and recipes rounded
    // down at each step, not once on the sum.
    for (int passed = 1; passed < level; ++passed) {
        worth += std::floor(cost.SoftUpgradeLvlCoeff * passed) +
                 std::floor(cost.ShardsUpgradeLvlCoeff * passed) * RecipeWorth(data);
    }
    return worth;
}

}  // namespace

void Audit(Playtest& game, std::ostream& out) {
    game.RunTo<MenuState>();
    const GameDTO& data = game.Service<StaticData>().GameDTO();
    const auto& purchases = game.Service<PurchaseService>();
    const int coins = game.Service<CurrencyService>().GetResourceCount(CurrencyType::Soft);

    double worth = coins;
    for (const UpgradableStat& stat : data.PlayerDto.UpgradableStats) {
        const int level = game.Service<PlayerUpgradeService>().GetStatLevel(stat.Type);
        // The step up from level n counts as n times the base cost: at cost 10, level 4 is worth
        // 10 + 20 + 30 = 60, which is 10 * 4 * 3 / 2.
        worth += double(stat.Cost) * level * (level - 1) / 2;
    }
    for (const auto& [spell, level] : purchases.GetAvailableSpells()) worth += SpellWorth(data, *spell, level);
    for (const auto& [id, spell] : purchases.AllPlayerSpellsMap()) {
        worth += purchases.GetResourceCount(spell->PriceType) * RecipeWorth(data);
    }
    out << fmt::format("coins: {}\nworth: {:.0f}\n", coins, worth);
}

}  // namespace test
