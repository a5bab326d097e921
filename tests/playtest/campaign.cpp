/*
 * Plays a whole campaign with an automatic player and condenses it into a report. A recorder
 * listens to the game's messages and fills in rooms, casts, battles and purchases while the main
 * loop lets the player act, adds up the waits for mana and checks for an outcome. What can be read
 * off the game only at the end, such as spell levels, errors and tutorial steps, is collected
 * after the loop. The report then derives its summary figures from the battle history and prints
 * them as text.
 */
#include "playtest/campaign.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "game/data/messages.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "playtest/lesson_watch.hpp"
#include "playtest/playtest.hpp"
#include "playtest/tutorial_save.hpp"

namespace test {

using namespace game;

namespace {

// Without a new room, a blow to a boss or the end of a battle for this long, the game counts as stuck.
constexpr double Patience = 900;
// What a common room should take.
constexpr float ShortestRoom = 5;
constexpr float LongestRoom = 20;

std::string Listed(const std::map<std::string, int>& counts) {
    std::string list;
    // Follows the map's order by name: Ice with 2 and Fire with 3 give "Fire 3, Ice 2". An empty
    // map gives an empty string.
    for (const auto& [name, count] : counts) list += fmt::format("{}{} {}", list.empty() ? "" : ", ", name, count);
    return list;
}

// Follows the game's messages and fills the report.
class Recorder : public engine::Tracked {
public:
    Recorder(Playtest& game, CampaignReport& report) : _game(game), _report(report) {
        auto& messenger = game.Service<Messenger>();
        messenger.Sub<EnterBattleRoom>(this, [this](EnterBattleRoom) { _roomStart = Now(); });
        // A boss fight has no new rooms to show for itself, so each change of the boss's health
        // restarts the patience.
        messenger.Sub<BossHealth>(this, [this](BossHealth) { _lastProgress = Now(); });
        messenger.Sub<NextRoomMessage>(this, &Recorder::WalkOn);
        messenger.Sub<EndLevelMessage>(this, &Recorder::EndBattle);
        messenger.Sub<SpellMessage>(this, &Recorder::CountCast);
        game.Service<CurrencyService>().OnValueSubtracted.Add(this, &Recorder::CountPurchase);
    }

    bool IsStuck() const { return Now() - _lastProgress > Patience; }
    double Now() const { return _game.Use<engine::Clock>().UnscaledTime(); }

private:
    void WalkOn(const NextRoomMessage& message) {
        // Asked here, since a win selects the next location before it is announced.
        _location = _game.Service<LevelService>().CurrentLocation();
        _room = message.CurrentRoomIndex;
        // Only a room whose fight was seen to start adds a time; other messages just restart the
        // patience and update the place.
        if (const std::optional<float> time = EndRoom()) _report.Locations[_location].RoomTimes.push_back(*time);
    }

    void CountCast(const SpellMessage& cast) {
        // Casts count only while a room's fight is running, and go to the location noted when the
        // mage last walked on.
        if (_roomStart) ++_report.Locations[_location].Casts[cast.Name];
    }

    void CountPurchase(CurrencyType currency, int price) {
        // Credits the purchase to the battle fought last. Anything bought before the first battle
        // ends has no entry to go to and is dropped, as are free things and other currencies.
        if (currency == CurrencyType::Soft && price > 0 && !_report.History.empty()) ++_report.History.back().Purchases;
    }

    void EndBattle(const EndLevelMessage& message) {
        // Comes first, since it stops the room's clock and restarts the patience even if the
        // battle ends outside a fight.
        const std::optional<float> time = EndRoom();
        _report.History.push_back({_location, _room, message.Win, message.Soft});
        CampaignReport::Location& location = _report.Locations[_location];
        // A later win at the same location replaces the time, while a defeat leaves it alone.
        if (message.Win) location.BossTime = time.value_or(0);
        ++location.Battles;
        location.IsWon |= message.Win;
        if (!_game.Service<TutorialHub>().IsTutorialStepOneComplete()) ++_report.DeathsBeforeFirstLessonEnds;
    }

    // Tells how long its fight took, if it had one.
    std::optional<float> EndRoom() {
        _lastProgress = Now();
        // Empties the start as it is read, so a second message about the same room cannot count
        // its fight twice.
        const std::optional<double> start = std::exchange(_roomStart, {});
        if (!start) return {};
        _report.FightTime += Now() - *start;
        return float(Now() - *start);
    }

    Playtest& _game;
    CampaignReport& _report;
    LocationId _location{};
    int _room = 0;
    std::optional<double> _roomStart;
    double _lastProgress = 0;
};

}  // namespace

int CampaignReport::LocationsWon() const {
    return int(std::ranges::count_if(Locations, [](const auto& entry) { return entry.second.IsWon; }));
}

int CampaignReport::FirstBossBattle() const {
    const auto won = std::ranges::find_if(History, &Battle::IsWon);
    // Turns a position into a number from 1: lost, lost, won gives 3.
    return won == History.end() ? 0 : int(won - History.begin()) + 1;
}

int CampaignReport::MostBattlesForOnePurchase() const {
    int most = 0;
    for (int saving = 0; const Battle& battle : History) {
        // Counts the battle before looking at its purchases, so the one that paid for something is
        // included. Purchases of 0, 0, 1, 0 make the run 1, 2, 3, 1 and the result 3. A last run
        // that ends without a purchase counts as well.
        most = std::max(most, ++saving);
        if (battle.Purchases > 0) saving = 0;
    }
    return most;
}

void CampaignReport::Print(std::ostream& out) const {
    const auto line = [&out](std::string_view name, const auto& value) { out << name << ": " << value << '\n'; };
    const auto rounded = [](double value) { return fmt::format("{:.1f}", value); };

    line("outcome", Outcome);
    line("battles", Battles());
    line("locations_won", LocationsWon());
    line("errors", Errors);
    line("minutes", rounded(PlayTime / 60));
    line("tutorial_steps_done", TutorialStepsDone);
    line("deaths_before_first_lesson_ends", DeathsBeforeFirstLessonEnds);
    line("first_boss_battle", FirstBossBattle());
    // An empty history has no minimum to take, so the line is left out.
    if (!History.empty()) line("fewest_coins_of_a_battle", std::ranges::min(History, {}, &Battle::Coins).Coins);
    line("most_battles_for_one_purchase", MostBattlesForOnePurchase());
    line("longest_mana_wait", rounded(LongestManaWait));
    // The divisor is at least one second, which avoids dividing by zero when no fight took place.
    // 30 seconds of waiting in 600 of fighting print as 5.0.
    line("mana_wait_percent", rounded(100 * ManaWaitTime / std::max(FightTime, 1.0)));
    line("spell_levels", Listed(Spells));
    for (const auto& [id, location] : Locations) {
        const std::string name = fmt::format("location_{}_", int(id) + 1);
        line(name + "battles", location.Battles);
        line(name + "casts", Listed(location.Casts));
        if (location.IsWon) line(name + "boss_seconds", rounded(location.BossTime));
        const std::vector<float>& times = location.RoomTimes;
        // Skips the figures below, which need at least one time for their minimum, maximum and
        // mean.
        if (times.empty()) continue;
        line(name + "room_seconds_min", rounded(std::ranges::min(times)));
        line(name + "room_seconds_mean", rounded(std::reduce(times.begin(), times.end()) / float(times.size())));
        line(name + "room_seconds_max", rounded(std::ranges::max(times)));
        // Both limits count as on pace: 5 and 20 do, 20.1 does not.
        const auto isOnPace = [](float time) { return time >= ShortestRoom && time <= LongestRoom; };
        line(name + "rooms_on_pace", fmt::format("{} of {}", std::ranges::count_if(times, isOnPace), times.size()));
    }
    for (int number = 0; const Battle& battle : History) {
        line(fmt::format("battle_{}", ++number),
             fmt::format("location {}, {} in room {}, {} coins, {} purchases", int(battle.Location) + 1,
                         battle.IsWon ? "won" : "lost", battle.LastRoom, battle.Coins, battle.Purchases));
    }
    if (!StuckAt.empty()) out << StuckAt << '\n';
}

CampaignReport PlayCampaign(Playtest& game, const PlayerHabits& habits, int maxBattles) {
    game.RunTo<IState>();
    // The entry at the back of the level service's list is the goal of the campaign.
    const LocationId last = game.Service<LevelService>().LocationsMap().back().first;
    CampaignReport report;
    // Must exist before the player acts, or early messages would be missed. It keeps a reference
    // to `report`, which is declared first and so outlives it.
    Recorder recorder(game, report);
    const LessonWatch lessons(game);
    CampaignPlayer player(game, habits);

    while (report.Outcome.empty()) {
        player.Act();
        report.LongestManaWait = std::max(report.LongestManaWait, player.ManaWait());
        // Each turn that finds the player waiting adds one tap interval. With an interval of 0.5,
        // four such turns add 2 seconds.
        if (player.ManaWait() > 0) report.ManaWaitTime += habits.TapEvery;
        // Checks for the entry first, because the index operator would create an empty location
        // that then shows up in the printout. Winning comes before the battle limit, so a win in
        // the last battle allowed still counts as won.
        if (report.Locations.contains(last) && report.Locations[last].IsWon) {
            report.Outcome = "won";
        } else if (report.Battles() >= maxBattles) {
            report.Outcome = "gave up";
        } else if (recorder.IsStuck()) {
            report.Outcome = "stuck";
        }
    }
    for (const auto& [spell, level] : game.Service<PurchaseService>().GetAvailableSpells()) {
        report.Spells[spell->Name] = level;
    }
    report.PlayTime = recorder.Now();
    report.Errors = int(game.Log().ErrorCount());
    report.TutorialStepsDone = int(StepsDone(game).size());
    if (report.Outcome != "won") report.StuckAt = lessons.Sentence();
    return report;
}

}  // namespace test
