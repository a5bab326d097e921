#include "game/battle/preview/dummy_game_play_service.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/scenes.hpp"
#include "game/battle/battle_world.hpp"
#include "game/data/game_const.hpp"
#include "game/services/assets/asset_provider.hpp"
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
    // The frame that builds and first draws the two figures has no time to read their files as well.
    const auto& assets = _locator.Get<AssetProvider>();
    for (const std::string& path :
         {assets.GetPlayerSkeletalView().Path, assets.GetEnemyView(GameConst::PracticeEnemy).Path}) {
        _context.Use<engine::Scenes>().Inspect(engine::Template<>{path});
    }
    _level = co_await _levelService.GetDummyLevel();
    // The figures of the last spell must not outlast it.
    _currentSpellViewStruct = {};
    InitSystems();
}

void DummyGamePlayService::ConstructSpellViewStruct(const SpellViewStruct& figures) {
    // The small burn that a level adds must not pass for the damage of the whole spell.
    const uint64_t frame = _context.Use<engine::Clock>().Frame();
    const bool isSameCast = std::exchange(_castFrame, frame) == frame;
    if (isSameCast && figures.Value < _currentSpellViewStruct.Value) return;
    _currentSpellViewStruct = figures;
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
