/*
 * Plays the game in turns, each of which makes at most one tap and then steps the game until the
 * pace has passed. A turn offers itself to the overlay, the battle, the result and the menu in
 * that order, and the first step that returns true ends the search. The battle step splits again
 * into choosing a boon and entering runes, both guided by Tactics. Two timers carry over between
 * turns: how long cards have been on show and how long mana has been short.
 */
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
#include "game/tutorial/hand_ui.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "playtest/playtest.hpp"
#include "playtest/tactics.hpp"

namespace test {

using namespace game;

namespace {

// How long it looks at a boon room's cards before it takes one.
constexpr float ReadingTime = 0.5f;

}  // namespace

void AutoPlayer::Act() {
    const auto& clock = _game.Use<engine::Clock>();
    // Half a frame early, or rounding would make every turn a frame longer.
    const double end = clock.UnscaledTime() + _habits.TapEvery - clock.UnscaledDelta() / 2;
    if (!ActOnOverlay() && !ActInBattle() && !ActOnResult()) ActInMenu();
    // Steps at least once, so a turn always moves the game on. At 60 frames a second and a pace of
    // 0.25, the end lies at about 0.242 seconds, which the 15th frame is the first to pass.
    do {
        _game.Step();
    } while (clock.UnscaledTime() < end);
}

void AutoPlayer::Play(float seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

bool AutoPlayer::PlayUntil(const std::function<bool()>& condition, float seconds) {
    const auto& clock = _game.Use<engine::Clock>();
    // The condition is tested before the time, so one that comes true during the last turn still
    // counts as success.
    for (const double end = clock.UnscaledTime() + seconds; !condition(); Act()) {
        if (clock.UnscaledTime() >= end) return false;
    }
    return true;
}

bool AutoPlayer::ActOnOverlay() {
    const auto hand = HandUI::Instance(_game);
    if (!hand || !hand->Followed()) return false;
    // The turn counts as used whether or not anything reacts at this place, so no other step taps
    // while the hand is followed.
    _game.Tap(hand->GetObject().Position());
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
    // Grows by one pace for each turn spent in a boon room and falls back to 0 outside it.
    _timeAtCards = battle->BoonRoomIt.IsEmpty() ? 0 : _timeAtCards + _habits.TapEvery;
    // The pad is locked in a boon room, unless a lesson is being given there.
    if (!_game.Service<TouchInputService>().IsLockedInput()) return ActInFight(screen, *battle);
    // The first turn in the room already counts as one pace, hence the extra pace here. At a pace
    // of 0.25 the timer reads 0.25, 0.5, 0.75, so the third turn chooses, half a second after the
    // first.
    return _timeAtCards >= ReadingTime + _habits.TapEvery && ActOnBoons(screen, *battle);
}

bool AutoPlayer::ActOnBoons(const BattleMediator& screen, const GameAspect& battle) {
    const auto& cards = screen.GetObject().FindInChildren<BoonSelectorView>()->Planks();
    const Tactics tactics(battle, _game.Service<SpellService>(), _game.Service<StaticData>(), _habits);
    const auto best =
        std::ranges::max_element(cards, {}, [&](const auto& card) { return tactics.Rate(card->Choice()); });
    // An empty row of cards gives end(), which must not be dereferenced.
    return best != cards.end() && TryTap((*best)->SelectBoonButton().GetObject());
}

bool AutoPlayer::ActInFight(const BattleMediator& screen, const GameAspect& battle) {
    // Clears the wait in advance, so every way out of this method ends it except the one that is
    // short of mana, which writes it back one pace longer.
    const float waited = std::exchange(_manaWait, 0);
    if (battle.PlayersIt.IsEmpty() || battle.AliveEnemiesIt.IsEmpty()) return false;
    const StateType state = battle.StateOf(battle.PlayerEntity());
    if (state == StateType::Dead) return false;

    Runes usable;
    for (const ElementType rune : {ElementType::Fire, ElementType::Water, ElementType::Air, ElementType::Earth}) {
        if (screen.Rune(rune).GetObject().GetComponent<engine::Button>().Interactable()) usable.push_back(rune);
    }
    const auto& spells = _game.Service<SpellService>();
    const Runes& entered = screen.EnteredRunes();
    const Tactics tactics(battle, spells, _game.Service<StaticData>(), _habits);
    const Runes plan = tactics.BestSequence(entered, usable);

    // A plan longer than the entered runes has more to enter: with 1 entered and 3 planned,
    // plan[1] is next. Otherwise the spell is complete and can be cast.
    if (plan.size() > entered.size()) {
        const ElementType next = plan[entered.size()];
        if (spells.ManaPool() >= spells.GetManaCost(next)) return TryTap(screen.Rune(next).GetObject());
        _manaWait = waited + _habits.TapEvery;
        // False also lets the result and menu steps try their buttons in this turn.
        return false;
    }
    // A cast made in the middle of the last one would have to wait for the next.
    const bool isBusy =
        state == StateType::StartAttack || state == StateType::MakeAttack || state == StateType::Disable;
    return !isBusy && TryTap(screen.ActivateSpellButton().GetObject());
}

bool AutoPlayer::TryTap(std::string_view name) {
    const auto control = _game.FindControl(name);
    if (control) _game.Tap(control->Position);
    return control.has_value();
}

bool AutoPlayer::TryTap(const engine::Object& control) {
    const engine::Vec2 place = control.WorldRect().Center();
    const engine::Control* reached = _game.Use<engine::PointerDispatcher>().ControlAt(place);
    // Compares addresses, so the tap goes ahead only if this very control is hit at its centre,
    // not another one lying over it.
    if (!reached || &reached->GetObject() != &control) return false;
    _game.Tap(place);
    return true;
}

}  // namespace test
