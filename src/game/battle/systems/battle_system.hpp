#pragma once

#include "engine/core/clock.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/scene/object.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/views/characters/character_view.hpp"

namespace game {

// What every rule of a battle works with: the world, and the game's scaled time.
class BattleSystem : public engine::System {
public:
    using System::System;

protected:
    engine::Vec3 PositionOf(Entity character) const { return _aspect.ViewOf(character).Transform().Position(); }

    GameAspect& _aspect = Inject();
    const engine::Clock& _time = Inject();
};

}  // namespace game
