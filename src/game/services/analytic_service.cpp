/*
 * Counts tutorial steps, level starts and level finishes by name and reports them with the count
 * so far. The constructor subscribes to the bus, then asks the persistent data to load this
 * object; Load leaves three pointers to the counters inside the save. Handle raises a counter
 * through them while it builds the report, then asks for a save.
 */
#include "game/services/analytic_service.hpp"

#include "engine/core/math.hpp"
#include "engine/platform/analytics.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {
namespace {

// The sum is made in double, since adding 1 to the largest int would overflow; ToInt brings it
// back to int. The new count is both stored and returned.
int CountOneMore(int& count) {
    return count = engine::ToInt(count + 1.0);
}

}  // namespace

AnalyticService::AnalyticService(Messenger& messenger, PersistentData& persistentData, engine::Analytics& analytics)
    : _messenger(messenger), _persistentData(persistentData), _analytics(analytics) {
    _messenger.Sub<EventAnalyticStruct>(this, &AnalyticService::Handle);
    _persistentData.LoadToObject(*this);
}

void AnalyticService::Dispose() {
    _messenger.Unsub<EventAnalyticStruct>(this, &AnalyticService::Handle);
}

// Keeps pointers into the save, not copies, so Handle counts directly in it. The save must outlive
// their use, and Handle and Save need this to have run.
void AnalyticService::Load(GameSave& save) {
    _tutorialAnalyticEvents = &save.TutorialAnalyticEvents;
    _levelStartAnalyticEvents = &save.LevelStartAnalyticEvents;
    _levelFinishAnalyticEvents = &save.LevelFinishAnalyticEvents;
}

void AnalyticService::Save(GameSave& save) {
    save.TutorialAnalyticEvents = *_tutorialAnalyticEvents;
    save.LevelStartAnalyticEvents = *_levelStartAnalyticEvents;
    save.LevelFinishAnalyticEvents = *_levelFinishAnalyticEvents;
}

void AnalyticService::Handle(const EventAnalyticStruct& event) {
    switch (event.EventType) {
        case EventAnalyticType::TutorialEvent:
            // Leaves only the switch: a dropped step is neither counted nor reported, but the save
            // below still runs.
            if (IsAboutBeatenFirstBoss(event.TutorialName)) break;
            _analytics.Report("tutorial", {{"step_name", event.TutorialName},
                                           {"count", CountOneMore((*_tutorialAnalyticEvents)[event.TutorialName])}});
            break;
        case EventAnalyticType::LevelStart:
            _analytics.Report("level_start",
                              {{"level_number", event.LocationNumber},
                               {"level_name", event.LocationName},
                               {"count", CountOneMore((*_levelStartAnalyticEvents)[event.LocationName])}});
            break;
        case EventAnalyticType::LevelFinish:
            _analytics.Report("level_finish",
                              {{"level_number", event.LocationNumber},
                               {"level_name", event.LocationName},
                               {"room_number", event.RoomNumber},
                               {"level_result", event.LevelResult},
                               {"count", CountOneMore((*_levelFinishAnalyticEvents)[event.LocationName])}});
            break;
    }
    _persistentData.SaveFromObject(*this);
}

// Once a defeat has been counted, both boss steps are dropped. The first defeat still gets
// through, because this check comes before Handle raises its counter.
bool AnalyticService::IsAboutBeatenFirstBoss(const std::string& step) const {
    return (step == ShowFirstLocationBoss || step == DefeatFirstLocationBoss) &&
           _tutorialAnalyticEvents->contains(DefeatFirstLocationBoss);
}

}  // namespace game
