#pragma once

#include <string>
#include <vector>

#include "game/app/states/battle_states.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "playtest/test_game.hpp"

namespace test {

// The visible texts below an object.
inline std::vector<std::string> TextsUnder(const TestGame& game, const engine::Object& object) {
    std::vector<std::string> texts;
    for (const engine::UiItem& text : game.Texts()) {
        if (text.Path.starts_with(object.Path() + "/")) texts.push_back(text.Label);
    }
    return texts;
}

// Gives up the running battle by touch, and waits for its result.
inline void LeaveBattle(MenuGame& game) {
    for (const char* control : {"OpenSettings", "InBattle/Leave", "ConfirmLeave"}) game.Click(control);
    game.RunTo<game::EndBattleState>();
}

// Gives the recipes, and maybe the coins, of the spell's next level. Recipes alone unlock a spell.
inline void GivePrice(MenuGame& game, game::SpellId id, bool withCoins = true) {
    const auto& spells = game.Service<game::PurchaseService>();
    auto& wallet = game.Service<game::CurrencyService>();
    const game::SpellPrice price = spells.GetSpellPrice(id);
    if (withCoins) wallet.AddResource(game::CurrencyType::Soft, price.Soft);
    wallet.AddResource(spells.GetSpellDto(id).PriceType, price.Recipes);
}

inline void RaiseToMaximum(MenuGame& game, game::SpellId id) {
    auto& spells = game.Service<game::PurchaseService>();
    while (!spells.SpellReachMaxLevel(id)) {
        GivePrice(game, id);
        spells.PurchaseSpell(id);
    }
}

}  // namespace test
