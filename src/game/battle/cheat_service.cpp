/*
 * Switches the cheat bars of a battle's characters on and off, through an aspect that Init takes
 * from the battle and Destroy drops.
 */
#include "game/battle/cheat_service.hpp"

#include "engine/ecs/systems.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/toolkit/helper.hpp"
#include "game/views/characters/character_view.hpp"

namespace game {

void CheatService::Init(const engine::SystemList& battle) {
    _gameAspect = battle.Get<GameAspect>();
}

std::vector<CurrencyType> CheatService::GetCurrencyType() const {
    return Helper::GetEnumValues<CurrencyType>();
}

void CheatService::ShowCharactersBar() {
    TellCharacters(&ICharacterView::ShowCheatBars);
}

void CheatService::HideCharactersBar() {
    TellCharacters(&ICharacterView::HideCheatBars);
}

void CheatService::TellCharacters(void (ICharacterView::*operation)()) {
    if (!_gameAspect) return;
    // The parentheses around the member access are needed, since a call binds tighter than the .*
    // operator.
    for (const Entity character : _gameAspect->CharacterViewIt) (_gameAspect->ViewOf(character).*operation)();
}

}  // namespace game
