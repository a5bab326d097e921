#pragma once

#include <memory>

#include "engine/ecs/systems.hpp"

namespace game {

class GameAspect;
class IBoonTutorial;
class Level;
class ServiceLocator;

// A running simulation: its entities and the ordered systems that act on them. It takes its services
// from the registry, and they must outlive it.
class BattleWorld {
public:
    // The current level of LevelService, played in the battle scene. The mage stands there on return.
    // Without a tutorial, the boon rooms make their ordinary offers.
    static std::unique_ptr<BattleWorld> CreateBattle(engine::Context& context, ServiceLocator& locator, Level& level,
                                                     engine::Ref<IBoonTutorial> tutorial, bool autoAttack);
    // A practice mage and a target that never dies, in the preview scene.
    static std::unique_ptr<BattleWorld> CreatePreview(engine::Context& context, ServiceLocator& locator, Level& level);

    // Runs the destroy hooks. The views stay, and go with their scene.
    ~BattleWorld();

    // Runs every system once; call it once a frame. A failure ends the run and reaches the caller.
    void Run();
    GameAspect& Aspect() const { return *_aspect; }

private:
    BattleWorld(engine::Context& context, ServiceLocator& locator, Level& level);

    engine::Ref<Level> _level;
    engine::Ref<IBoonTutorial> _tutorial;
    std::unique_ptr<GameAspect> _aspect;
    engine::SystemList _systems;
};

}  // namespace game
