#include "game/battle/preview/dummy_game_play_service.hpp"

#include "game/battle/battle_world.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {

DummyGamePlayService::DummyGamePlayService(engine::Context& context, LevelService& levelService,
                                           ServiceLocator& locator, Messenger& messenger)
    : _context(context), _messenger(messenger), _locator(locator), _levelService(levelService) {
    _messenger.Sub<SpellViewStruct>(this, &DummyGamePlayService::ConstructSpellViewStruct);
}

DummyGamePlayService::~DummyGamePlayService() = default;

void DummyGamePlayService::Dispose() {
    _messenger.Unsub<SpellViewStruct>(this, &DummyGamePlayService::ConstructSpellViewStruct);
}

engine::Task<> DummyGamePlayService::Prewarm() {
    _level = co_await _levelService.GetDummyLevel();
    // Some spells report no figures, and must not show those of the last one.
    _currentSpellViewStruct = {};
    InitSystems();
}

void DummyGamePlayService::InitSystems() {
    _world = BattleWorld::CreatePreview(_context, _locator, *_level);
}

void DummyGamePlayService::Tick() {
    // Loading another scene takes the preview's with it.
    if (!_level) _world.reset();
    if (_world) _world->Run();
}

engine::Task<> DummyGamePlayService::Clear() {
    _world.reset();
    if (_level) co_await _levelService.UnloadDummyLevel();
}

engine::Camera* DummyGamePlayService::GetDummyCamera() const {
    return _level ? _level->RawCamera.Get() : nullptr;
}

}  // namespace game
