#pragma once

#include <initializer_list>

#include "game/app/states/battle_states.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "playtest/test_game.hpp"

namespace test {

// The real game in its menu, for tests that go on into a battle.
class BattleGame : public MenuGame {
public:
    using MenuGame::MenuGame;

    // Gives the player the recipes that unlock these spells.
    void Learn(std::initializer_list<game::SpellId> spells) {
        const auto& shop = Service<game::PurchaseService>();
        for (const game::SpellId id : spells) {
            Service<game::CurrencyService>().AddResource(shop.GetSpellDto(id).PriceType,
                                                         shop.GetSpellPrice(id).Recipes);
        }
    }

    // Presses Play and waits until the first enemy stands ready.
    void StartFight() {
        Tap("Play");
        RunTo<game::BattleState>();
        if (!RunUntil([this] { return !Battle()->AliveEnemiesIt.IsEmpty(); }))
            throw std::runtime_error("No enemy came");
    }
};

}  // namespace test
