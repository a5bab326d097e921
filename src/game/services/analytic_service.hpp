#pragma once

#include <string>

#include "game/data/persistent_data.hpp"

namespace engine {
class Analytics;
}

namespace game {

class Messenger;
struct EventAnalyticStruct;

// The game's only path to analytics: reports each EventAnalyticStruct on the bus with how often its name has come.
class AnalyticService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    AnalyticService(Messenger& messenger, PersistentData& persistentData, engine::Analytics& analytics);
    void Dispose();

    void Load(GameSave& save) override;
    void Save(GameSave& save) override;

private:
    using Counters = engine::OrderedMap<std::string, int>;

    void Handle(const EventAnalyticStruct& event);
    bool IsAboutBeatenFirstBoss(const std::string& step) const;

    Messenger& _messenger;
    PersistentData& _persistentData;
    engine::Analytics& _analytics;
    Counters* _tutorialAnalyticEvents = nullptr;
    Counters* _levelStartAnalyticEvents = nullptr;
    Counters* _levelFinishAnalyticEvents = nullptr;
};

}  // namespace game
