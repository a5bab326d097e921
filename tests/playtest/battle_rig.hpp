#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/battle_world.hpp"
#include "game/battle/boon_tutorial.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "support/simulation.hpp"

namespace test {

// The real services and the real battle scene, without start-up, windows or tutorial. Once started, the
// world runs once in every frame of the simulation until it reports its end.
class BattleRig : public engine::Tracked, public game::IBoonTutorial, public game::IBattleScreen {
public:
    static game::GameDTO ShippedData(Simulation& simulation);

    // The simulation must know the game's components.
    BattleRig(Simulation& simulation, game::GameDTO data, bool wildMagic = false);
    ~BattleRig();

    // Loads the scene and builds the world, which has not run yet.
    void Start(bool autoAttack = false);
    void Leave() { _world.reset(); }

    game::BattleWorld& World() const { return *_world; }
    const std::optional<game::EndLevelMessage>& Result() const { return _result; }
    template <class Service>
    Service& Get() const {
        return _services.Get<Service>();
    }

    // A list that grows with every T published from now on.
    template <class T>
    std::vector<T>& Listen() {
        const auto heard = std::make_shared<std::vector<T>>();
        Get<game::Messenger>().Sub<T>(this, [heard](const T& message) { heard->push_back(message); });
        return *heard;
    }

    // What the tutorial would answer.
    bool TutorialRewards = false;
    std::optional<std::vector<std::string>> TutorialBoons;

private:
    bool IsTutorialRewards() const override { return TutorialRewards; }
    std::optional<std::vector<std::string>> GetSelectedBoons() override { return std::exchange(TutorialBoons, {}); }
    engine::Vec3 GetManaIconPos() const override { return {100, 700, 0}; }

    engine::Object& Keep(const std::string& path);
    void AddScreenServices();
    engine::Task<> Play(bool autoAttack);

    Simulation& _simulation;
    game::ServiceLocator _services;
    std::unique_ptr<game::BattleWorld> _world;
    std::optional<game::EndLevelMessage> _result;
};

}  // namespace test
