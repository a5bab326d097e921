#pragma once

#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/start_game.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "support/test_engine.hpp"

namespace test {

// An engine that knows the game's components and asset tables, but has not started the game.
class GameEngine : public TestEngine {
public:
    explicit GameEngine(SimulationSettings settings = {}) : TestEngine(std::move(settings)) {
        game::RegisterGameComponents(Use<engine::ComponentTypes>());
        auto& resources = Use<engine::Resources>();
        Assets.Initialize(resources.Load<game::PrefabHub>("GameData/PrefabHub"),
                          resources.Load<game::SoundsHub>("GameData/SoundsHub"));
    }

    // Builds one of the game's templates, named by its path below GameData.
    template <class T = engine::Object>
    T& Make(const std::string& path, engine::Object* parent = nullptr) {
        return Use<engine::Scenes>().Instantiate(engine::Template<T>{"GameData/" + path}, parent);
    }

    game::AssetProvider Assets{Engine()};
};

}  // namespace test
