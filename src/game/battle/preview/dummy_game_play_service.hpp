#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/task.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Camera;
class Context;
}  // namespace engine

namespace game {

class BattleWorld;
class DummyLevel;
class LevelService;
class Messenger;

// The spell preview: a small battle world in a scene of its own, where a practice mage casts whatever
// SpellMessage is published at a target that never dies.
class DummyGamePlayService : public IService, public engine::Tracked {
public:
    DummyGamePlayService(engine::Context& context, LevelService& levelService, ServiceLocator& locator,
                         Messenger& messenger);
    ~DummyGamePlayService();
    // Stops following the casts' figures.
    void Dispose();

    // Loads the scene and starts a fresh world in it.
    engine::Task<> Prewarm();
    // Runs the world once, if there is one.
    void Tick();
    // Ends the world and unloads the scene.
    engine::Task<> Clear();

    // The camera that films the preview; null while its scene is not loaded.
    engine::Camera* GetDummyCamera() const;
    // The figures of the last cast's strongest effect, in the preview or in a battle.
    float GetCurrentSpellValue() const { return _currentSpellViewStruct.Value; }
    float GetCurrentSpellDuration() const { return _currentSpellViewStruct.Duration; }

private:
    void InitSystems();
    void ConstructSpellViewStruct(const SpellViewStruct& figures);

    engine::Context& _context;
    Messenger& _messenger;
    ServiceLocator& _locator;
    LevelService& _levelService;
    engine::Ref<DummyLevel> _level;
    std::unique_ptr<BattleWorld> _world;
    SpellViewStruct _currentSpellViewStruct;
    // A cast reports all its effects in one frame.
    uint64_t _castFrame = 0;
};

}  // namespace game
