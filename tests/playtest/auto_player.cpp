#include "playtest/auto_player.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "playtest/playtest.hpp"
#include "playtest/tactics.hpp"

namespace test {

using namespace game;

void AutoPlayer::Act() {
    const auto& clock = _game.Use<engine::Clock>();
    // Half a frame early, or rounding would make every turn a frame longer.
    const double end = clock.UnscaledTime() + _pace - clock.UnscaledDelta() / 2;
    if (!ActOnOverlay() && !ActInBattle() && !ActOnResult()) ActInMenu();
    do {
        _game.Step();
    } while (clock.UnscaledTime() < end);
}

void AutoPlayer::Play(float seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

bool AutoPlayer::PlayUntil(const std::function<bool()>& condition, float seconds) {
    const auto& clock = _game.Use<engine::Clock>();
    for (const double end = clock.UnscaledTime() + seconds; !condition(); Act()) {
        if (clock.UnscaledTime() >= end) return false;
    }
    return true;
}

bool AutoPlayer::ActInMenu() {
    return TryTap("Play");
}

bool AutoPlayer::ActOnResult() {
    return TryTap("End");
}

bool AutoPlayer::ActInBattle() {
    const GameAspect* battle = _game.Battle();
    if (!battle) return false;
    const BattleMediator& screen = _game.Window<BattleMediator>();
    // The pad is locked in a boon room, unless a lesson is being given there.
    if (!_game.Service<TouchInputService>().IsLockedInput()) return ActInFight(screen, *battle);
    return !battle->BoonRoomIt.IsEmpty() && ActOnBoons(screen, *battle);
}

bool AutoPlayer::ActOnBoons(const BattleMediator& screen, const GameAspect& battle) {
    const auto& cards = screen.GetObject().FindInChildren<BoonSelectorView>()->Planks();
    const Tactics tactics(battle, _game.Service<SpellService>(), _game.Service<StaticData>());
    const auto best =
        std::ranges::max_element(cards, {}, [&](const auto& card) { return tactics.Rate(card->Choice()); });
    return best != cards.end() && TryTap((*best)->SelectBoonButton().GetObject());
}

bool AutoPlayer::ActInFight(const BattleMediator& screen, const GameAspect& battle) {
    if (battle.PlayersIt.IsEmpty() || battle.AliveEnemiesIt.IsEmpty()) return false;

    Runes usable;
    for (const ElementType rune : {ElementType::Fire, ElementType::Water, ElementType::Air, ElementType::Earth}) {
        if (screen.Rune(rune).GetObject().GetComponent<engine::Button>().Interactable()) usable.push_back(rune);
    }
    const auto& spells = _game.Service<SpellService>();
    const Runes& entered = screen.EnteredRunes();
    const Runes plan = Tactics(battle, spells, _game.Service<StaticData>()).BestSequence(entered, usable);

    if (plan.size() > entered.size()) {
        const ElementType next = plan[entered.size()];
        return spells.ManaPool() >= spells.GetManaCost(next) && TryTap(screen.Rune(next).GetObject());
    }
    // Until the last spell has landed, there is no telling whether its target needs another.
    const bool isCasting = !battle.SpellMessagesIt.IsEmpty();
    return !isCasting && TryTap(screen.ActivateSpellButton().GetObject());
}

bool AutoPlayer::TryTap(std::string_view name) {
    const auto control = _game.FindControl(name);
    if (control) _game.Tap(control->Position);
    return control.has_value();
}

bool AutoPlayer::TryTap(const engine::Object& control) {
    const engine::Vec2 place = control.WorldRect().Center();
    const engine::Control* reached = _game.Use<engine::PointerDispatcher>().ControlAt(place);
    if (!reached || &reached->GetObject() != &control) return false;
    _game.Tap(place);
    return true;
}

}  // namespace test
