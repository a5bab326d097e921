/*
 * Lists what the menu offers as purchases, each with a price and an appeal, and picks the one with
 * the lowest price per appeal. AddStats and AddSpells append to one list, and NextPurchase
 * compares across it. If the pick costs more than the coins in hand, nothing is bought.
 */
#include "playtest/shopper.hpp"

#include <algorithm>

#include "game/data/static_data.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/stats/player_upgrade_mediator.hpp"
#include "playtest/playtest.hpp"

namespace test {

using namespace game;

namespace {

using engine::EnumName;

constexpr float SpellLevelAppeal = 2;
constexpr float NewSpellAppeal = 1.5f;
// That of each recipe in the first chest. Each one gathered since makes the next a little less welcome.
constexpr float RecipeAppeal = 0.75f;
// After this many recipes gathered, a recipe in a chest has half its first appeal.
constexpr float RecipesToHalveAppeal = 40;

void AddStats(const Playtest& game, std::vector<Purchase>& offers) {
    const auto& stats = game.Service<PlayerUpgradeService>();
    for (const UpgradableStat& stat : game.Service<StaticData>().GameDTO().PlayerDto.UpgradableStats) {
        if (stats.IsStatReachedMaxLevel(stat.Type)) continue;
        offers.push_back({"StatsTab", game.Window<PlayerUpgradeMediator>().GetObject(), EnumName(stat.Type),
                          stats.GetStatCost(stat.Type)});
    }
}

// Spells that have the recipes for their next level are offered for coins. Those that lack them
// are counted instead, since they are what makes a chest worth buying.
void AddSpells(const Playtest& game, std::vector<Purchase>& offers) {
    const auto& shop = game.Service<PurchaseService>();
    engine::Object& shopPage = game.Window<ShopMediator>().GetObject();

    float gathered = 0;
    int unfinished = 0;
    for (const auto& [spell, level] : shop.GetAvailableSpells()) {
        // The squared level stands in for recipes already spent: level 3 with 4 in hand counts as
        // 13.
        gathered += float(level * level) + shop.GetResourceCount(spell->PriceType);
        if (shop.SpellReachMaxLevel(spell->Id)) continue;
        const SpellPrice price = shop.GetSpellPrice(spell->Id);
        if (shop.GetResourceCount(spell->PriceType) < float(price.Recipes)) {
            ++unfinished;
        } else {
            offers.push_back({"SpellsTab", game.Window<SpellUpgradeMediator>().GetObject(), EnumName(spell->Id),
                              float(price.Soft), SpellLevelAppeal});
        }
    }
    for (const CurrencyShopDTO& recipe : shop.ShopCurrencyElementsList()) {
        if (recipe.AvailableType == AvailableType::Fake || shop.CheckFromPurchasedSpell(recipe.CurrencyType)) continue;
        offers.push_back({"ShopTab", shopPage, EnumName(recipe.CurrencyType), recipe.Price, NewSpellAppeal});
    }
    // No spell is short of recipes, so a chest would bring nothing useful.
    if (unfinished == 0) return;
    // With 40 gathered this is 0.75 / 2 = 0.375, and with 120 it is 0.75 / 4, about 0.19.
    const float appeal = RecipeAppeal / (1 + gathered / RecipesToHalveAppeal);
    for (const LootBoxDTO& chest : shop.ShopLootBoxList()) {
        // A chest holds no recipe twice.
        const int recipes = std::min(chest.RewardsCount, unfinished);
        offers.push_back(
            {"ShopTab", shopPage, EnumName(chest.LootBoxType), float(chest.PriceValue), appeal * float(recipes)});
    }
}

}  // namespace

std::optional<Purchase> NextPurchase(const Playtest& game, bool wantsSpells) {
    std::vector<Purchase> offers;
    AddStats(game, offers);
    if (wantsSpells) AddSpells(game, offers);

    // A spell level at 180 coins with appeal 2 costs 90 per appeal and beats a stat at 100 with
    // appeal 1. With 120 coins the result is then empty, although the stat could be paid for. An
    // empty list gives end, which the return checks before it reads the price.
    const auto best =
        std::ranges::min_element(offers, {}, [](const auto& offer) { return offer.Price / offer.Appeal; });
    const float coins = game.Service<PurchaseService>().GetResourceCount(CurrencyType::Soft);
    return best != offers.end() && best->Price <= coins ? std::optional(*best) : std::nullopt;
}

}  // namespace test
