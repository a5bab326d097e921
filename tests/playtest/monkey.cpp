/*
 * Throws random input at the game until its share of game time is used up, then has the automatic
 * player finish a battle. Act draws one weighted action, lets the game run for a moment and looks
 * for logged errors. Errors, exceptions and dead ends all travel as exceptions to Run, which
 * writes them into the report with the last actions. Rescues are timed apart, so they do not
 * shorten the monkey's own time. One finger may stay down across actions, and _held remembers
 * where.
 */
#include "playtest/monkey.hpp"

#include <deque>
#include <ostream>

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/screen.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/battle/game_aspect.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/playtest.hpp"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// In seconds of game time, for each of the two stages of a rescue.
constexpr float LongestRescue = 1800;
constexpr size_t ActionsRemembered = 16;

// The automatic player, taught to leave whatever window the monkey has left open.
class Rescuer : public AutoPlayer {
public:
    using AutoPlayer::AutoPlayer;

protected:
    // The ways out of windows come before the usual handling, and one tap is enough for this turn.
    bool ActOnOverlay() override {
        for (const char* name : {"LeavePopUp/Stay", "InBattle/Continue", "InMenu/Done", "CloseBook",
                                 "LootBoxMediator/Collect", "LootBoxMediator/Open"}) {
            if (TryTap(name)) return true;
        }
        return AutoPlayer::ActOnOverlay();
    }
    // Cast works on a locked pad and unlocks it, so an open pad does not mean a lesson here.
    bool ActInFight(const game::BattleMediator& screen, const game::GameAspect& battle) override {
        // While the battle has a boon room, the boons are dealt with directly instead of through
        // the usual fight logic.
        return battle.BoonRoomIt.IsEmpty() ? AutoPlayer::ActInFight(screen, battle) : ActOnBoons(screen, battle);
    }
    bool ActInMenu() override {
        return TryTap("Play") || TryTap("LevelPreviewMediator/Previous") || TryTap("BattleTab");
    }
};

class Monkey {
public:
    // The complement of the game's seed keeps a run repeatable without drawing the same numbers as
    // a generator started from the seed itself.
    explicit Monkey(Playtest& game) : _game(game), _random(~game.Seed()), _report{.Seed = game.Seed()} {}

    // Rescue time is taken off the clock: asked for 600 seconds, with 120 spent in rescues, it
    // goes on until Time reaches 720. An exception skips whatever is left, the last rescue
    // included, and comes back as Failure rather than being passed on.
    MonkeyReport Run(float seconds) {
        try {
            while (Time() - _report.RescueTime < seconds) Act();
            Rescue();
        } catch (const std::exception& error) {
            _report.Failure = error.what();
            _report.LastActions = fmt::format("{}", fmt::join(_lastActions, ", "));
        }
        _report.MonkeyTime = Time() - _report.RescueTime;
        return _report;
    }

private:
    void Act() {
        // Weights are relative, and they add up to 1002 here. A new action needs just a row, since
        // the total is summed below.
        static constexpr struct {
            int Weight;
            void (Monkey::*Do)();
        } actions[] = {{400, &Monkey::TapControl},  {100, &Monkey::TapAnywhere},    {100, &Monkey::DoubleTap},
                       {60, &Monkey::TapTwoAtOnce}, {60, &Monkey::MoveOtherFinger}, {60, &Monkey::Drag},
                       {40, &Monkey::UseKeyboard},  {100, &Monkey::Wait},           {20, &Monkey::ChangeFrameRate},
                       {20, &Monkey::Stall},        {10, &Monkey::Resize},          {20, &Monkey::Draw},
                       {10, &Monkey::PlayProperly}, {1, &Monkey::Restart},          {1, &Monkey::Rescue}};
        int total = 0;
        for (const auto& action : actions) total += action.Weight;
        const auto* action = actions;
        // Walks down the table, taking off each weight that the draw exceeds or equals. A draw of
        // 450 loses 400 at the first row, and the 50 left is below 100, so TapAnywhere is chosen.
        // Range leaves out its upper bound, so the largest draw, 1001, still stops at the last
        // row.
        for (int draw = _random.Range(0, total); draw >= action->Weight; ++action) draw -= action->Weight;

        (this->*action->Do)();
        // Mostly in the middle of what the action set off.
        _game.Run(OneIn(3) ? 0 : _random.Range(0.f, 0.5f));
        // An action that throws is not counted, but it has been noted among the last actions if it
        // got that far.
        ++_report.Actions;
        StopAtError();
    }

    void TapControl() { _game.Tap(Control("tap")); }
    void TapAnywhere() { _game.Tap(Anywhere("tap")); }

    // Both taps go to the same place, even if the first one has moved or closed the control there.
    void DoubleTap() {
        const Vec2 place = Control("double tap");
        _game.Tap(place);
        _game.Run(OneIn(2) ? 0 : _random.Range(0.f, 0.3f));
        _game.Tap(place);
    }

    // Both fingers go down before either is lifted, and the first to go down is the first to
    // leave.
    void TapTwoAtOnce() {
        const Vec2 first = Control("one finger on");
        const Vec2 second = Control("another on");
        Inject(TouchPhase::Began, first, 0);
        _game.TouchDown(second, 1);
        Inject(TouchPhase::Ended, first, 0);
        _game.TouchUp(second, 1);
    }

    // This finger stays down through the actions that follow.
    void MoveOtherFinger() {
        if (!_held) {
            _held = Control("hold");
            _game.TouchDown(*_held, HoldingFinger);
        } else if (OneIn(4)) {
            // With a finger down, a quarter of the calls slide it. Of the rest, a quarter cancel
            // the touch and the others end it normally.
            _held = Anywhere("slide to");
            _game.TouchMove(*_held, HoldingFinger);
        } else {
            LiftOtherFinger(OneIn(4) ? TouchPhase::Canceled : TouchPhase::Ended);
        }
    }

    // Needs a finger that is down, as _held is read without a check; both callers make sure of it.
    // The exchange empties _held as it reads the place.
    void LiftOtherFinger(TouchPhase phase) {
        Note(engine::EnumName(phase));
        Inject(phase, *std::exchange(_held, std::nullopt), HoldingFinger);
        _game.Step();
    }

    void Drag() {
        const Vec2 from = OneIn(2) ? Control("drag from") : Anywhere("drag from");
        const Vec2 to = Anywhere("to");
        _game.Drag(from, to, _random.Range(0.f, 0.6f));
    }

    void UseKeyboard() {
        if (OneIn(4)) _game.Host().Inject(engine::WheelEvent{_random.Range(-20.f, 20.f)});
        if (OneIn(4)) _game.Type(std::to_string(_random.Range(-9, 99)));
        const auto key = engine::Key(_random.Range(0, int(engine::EnumMembers<engine::Key>().size())));
        Note("key " + engine::EnumName(key));
        _game.Press(key);
    }

    void Wait() {
        Note("wait");
        _game.Run(_random.Range(0.f, OneIn(10) ? 20.f : 2.f));
    }

    void ChangeFrameRate() {
        // 30 and 60 stand twice, so each is drawn two times in nine and the other rates once.
        constexpr int Rates[] = {10, 15, 20, 30, 30, 60, 60, 144, 240};
        const int rate = Rates[_random.Range(0, int(std::size(Rates)))];
        Note(fmt::format("{} frames a second", rate));
        _game.SetFrameRate(rate);
    }

    void Stall() {
        Note("stall");
        // One single frame that lasts up to a minute, not a minute of ordinary frames.
        _game.Engine().Frame(_random.Range(0.1f, 60.f));
    }

    void Resize() {
        const int width = _random.Range(135, 2600);
        const int height = _random.Range(240, 2600);
        Note(fmt::format("resize to {}x{}", width, height));
        _game.Resize({width, height});
    }

    void Draw() { _game.Engine().Draw(); }

    // Random taps alone would seldom finish a lesson or reach a boss.
    void PlayProperly() {
        Note("automatic player");
        Rescuer(_game).Play(_random.Range(1.f, 30.f));
    }

    void Restart() {
        Note("restart");
        // Time adds this to the clock of the restarted game, so it has to be read before the
        // restart. If Time was 100 and the new clock shows 50, it gives 150.
        _timeBeforeRestart = Time();
        // Forgotten without an end of touch, so that no later action moves or lifts a finger that
        // the restarted game has not seen go down.
        _held.reset();
        _game.Restart();
        ++_report.Restarts;
    }

    // Has the automatic player reach a battle and then the end of one, from wherever the monkey
    // left the game. The held finger is lifted and the frame rate set to 30 first, so that neither
    // hinders the player.
    void Rescue() {
        if (_held) LiftOtherFinger(TouchPhase::Ended);
        Note("rescue");
        _game.SetFrameRate(30);
        const double start = Time();
        Rescuer player(_game);
        const auto reaches = [&](auto isThere) {
            // An error also ends the wait. Otherwise the player could go on for the full limit
            // before it was reported.
            return player.PlayUntil([&] { return _game.Log().ErrorCount() > 0 || isThere(); }, LongestRescue);
        };
        const bool isThrough = reaches([this] { return _game.Battle() != nullptr; }) &&
                               reaches([this] { return _game.State<game::EndBattleState>() != nullptr; });
        // Added before anything can throw below, so the times in the report also hold for a failed
        // rescue.
        _report.RescueTime += Time() - start;
        // Comes before the check for a dead end, so that a logged error is reported as itself.
        StopAtError();
        if (!isThrough) throw std::runtime_error("A dead end. " + DescribeScreen());
        ++_report.Rescues;
    }

    void StopAtError() {
        // Takes all waiting errors from the game, but just the first becomes the failure.
        const std::vector<std::string> errors = _game.TakeErrors();
        if (!errors.empty()) throw std::runtime_error(errors.front());
    }

    std::string DescribeScreen() const {
        std::string screen = "Texts:";
        for (const engine::UiItem& text : _game.Texts()) screen += " \"" + text.Label + "\"";
        screen += ". Controls:";
        for (const engine::UiItem& control : _game.Controls()) screen += " " + control.Name;
        return screen;
    }

    // Each picks a place, and notes what is about to be done there.
    Vec2 Control(std::string_view verb) {
        const std::vector<engine::UiItem> controls = _game.Controls();
        // With no control on the screen the touch lands at random, so the caller always gets a
        // place.
        if (controls.empty()) return Anywhere(verb);
        const engine::UiItem& control = controls[_random.Range(0, int(controls.size()))];
        Note(fmt::format("{} {}", verb, control.Name));
        return control.Position;
    }

    Vec2 Anywhere(std::string_view verb) {
        // Reaches a twentieth of the screen past each edge: at a width of 1000, x runs from -50 to
        // 1050.
        const float x = _random.Range(-0.05f, 1.05f);
        const float y = _random.Range(-0.05f, 1.05f);
        Note(fmt::format("{} {:.2f} {:.2f}", verb, x, y));
        return _game.Use<engine::Screen>().Size() * Vec2(x, y);
    }

    void Inject(TouchPhase phase, Vec2 place, engine::FingerId finger) {
        _game.Host().Inject(engine::TouchEvent{finger, phase, _game.Use<engine::Screen>().ToPixels(place)});
    }

    void Note(const std::string& action) {
        _lastActions.push_back(fmt::format("{:.2f} {}", Time(), action));
        // The oldest entry goes once there are more than 16, which keeps the list short on long
        // runs.
        if (_lastActions.size() > ActionsRemembered) _lastActions.pop_front();
    }

    bool OneIn(int count) { return _random.Range(0, count) == 0; }
    double Time() const { return _timeBeforeRestart + _game.Use<engine::Clock>().UnscaledTime(); }

    static constexpr engine::FingerId HoldingFinger = 2;

    Playtest& _game;
    engine::Random _random;
    MonkeyReport _report;
    double _timeBeforeRestart = 0;
    // Where the finger that stays down was last put; empty while it is up.
    std::optional<Vec2> _held;
    std::deque<std::string> _lastActions;
};

}  // namespace

// Times are kept in seconds and printed in minutes. The failure lines appear only if there was
// one.
void MonkeyReport::Print(std::ostream& out) const {
    out << fmt::format("seed: {}\nmonkey_minutes: {:.1f}\nrescue_minutes: {:.1f}\n", Seed, MonkeyTime / 60,
                       RescueTime / 60)
        << fmt::format("actions: {}\nrestarts: {}\nrescues: {}\n", Actions, Restarts, Rescues);
    if (!Failure.empty()) out << fmt::format("failure: {}\nlast_actions: {}\n", Failure, LastActions);
}

MonkeyReport RunMonkey(Playtest& game, float seconds) {
    return Monkey(game).Run(seconds);
}

}  // namespace test
