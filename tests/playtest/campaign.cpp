#include "playtest/campaign.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "game/data/messages.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/tutorial/tutorial_hub.hpp"
#include "playtest/playtest.hpp"
#include "playtest/tutorial_save.hpp"

namespace test {

using namespace game;

namespace {

// Without a new room, a blow to a boss or the end of a battle for this long, the game counts as stuck.
constexpr double Patience = 900;

// Follows the game's messages and fills the report.
class Recorder : public engine::Tracked {
public:
    Recorder(Playtest& game, CampaignReport& report) : _game(game), _report(report) {
        auto& messenger = game.Service<Messenger>();
        messenger.Sub<EnterBattleRoom>(this, [this](EnterBattleRoom) { _roomStart = Now(); });
        messenger.Sub<BossHealth>(this, [this](BossHealth) { _lastProgress = Now(); });
        messenger.Sub<NextRoomMessage>(this, &Recorder::WalkOn);
        messenger.Sub<EndLevelMessage>(this, &Recorder::EndBattle);
    }

    bool IsStuck() const { return Now() - _lastProgress > Patience; }
    double Now() const { return _game.Use<engine::Clock>().UnscaledTime(); }

private:
    void WalkOn(const NextRoomMessage&) {
        // Asked here, since a win selects the next location before it is announced.
        _location = _game.Service<LevelService>().CurrentLocation();
        EndRoom(true);
    }

    void EndBattle(const EndLevelMessage& message) {
        EndRoom(message.Win);
        CampaignReport::Location& location = _report.Locations[_location];
        ++location.Battles;
        location.IsWon |= message.Win;
        if (!_game.Service<TutorialHub>().IsTutorialStepOneComplete()) ++_report.DeathsBeforeFirstLessonEnds;
    }

    void EndRoom(bool isCleared) {
        _lastProgress = Now();
        const std::optional<double> start = std::exchange(_roomStart, {});
        if (start && isCleared) _report.Locations[_location].RoomTimes.push_back(float(Now() - *start));
    }

    Playtest& _game;
    CampaignReport& _report;
    LocationId _location{};
    std::optional<double> _roomStart;
    double _lastProgress = 0;
};

}  // namespace

int CampaignReport::Battles() const {
    int battles = 0;
    for (const auto& [id, location] : Locations) battles += location.Battles;
    return battles;
}

void CampaignReport::Print(std::ostream& out) const {
    const auto line = [&out](std::string_view name, const auto& value) { out << name << ": " << value << '\n'; };
    const auto rounded = [](double value) { return fmt::format("{:.1f}", value); };

    line("outcome", Outcome);
    line("battles", Battles());
    line("locations_won", std::ranges::count_if(Locations, [](const auto& entry) { return entry.second.IsWon; }));
    line("errors", Errors);
    line("minutes", rounded(PlayTime / 60));
    line("tutorial_steps_done", TutorialStepsDone);
    line("deaths_before_first_lesson_ends", DeathsBeforeFirstLessonEnds);
    line("longest_mana_wait", rounded(LongestManaWait));
    for (const auto& [id, location] : Locations) {
        const std::string name = fmt::format("location_{}_", int(id) + 1);
        line(name + "battles", location.Battles);
        const std::vector<float>& times = location.RoomTimes;
        if (times.empty()) continue;
        line(name + "room_seconds_min", rounded(std::ranges::min(times)));
        line(name + "room_seconds_mean", rounded(std::reduce(times.begin(), times.end()) / float(times.size())));
        line(name + "room_seconds_max", rounded(std::ranges::max(times)));
    }
}

CampaignReport PlayCampaign(Playtest& game, const PlayerHabits& habits, int maxBattles) {
    game.RunTo<IState>();
    const LocationId last = game.Service<LevelService>().LocationsMap().back().first;
    CampaignReport report;
    Recorder recorder(game, report);
    CampaignPlayer player(game, habits);

    while (report.Outcome.empty()) {
        player.Act();
        report.LongestManaWait = std::max(report.LongestManaWait, player.ManaWait());
        if (report.Locations.contains(last) && report.Locations[last].IsWon) {
            report.Outcome = "won";
        } else if (report.Battles() >= maxBattles) {
            report.Outcome = "gave up";
        } else if (recorder.IsStuck()) {
            report.Outcome = "stuck";
        }
    }
    report.PlayTime = recorder.Now();
    report.Errors = int(game.Log().ErrorCount());
    report.TutorialStepsDone = int(StepsDone(game).size());
    return report;
}

}  // namespace test
