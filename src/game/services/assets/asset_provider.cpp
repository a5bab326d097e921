/*
 * Passes scene requests on to the engine and loads models by address through a cache.
 */
#include "game/services/assets/asset_provider.hpp"

#include "engine/scene/scenes.hpp"

namespace game {

void AssetProvider::Initialize(engine::Asset<PrefabHub> prefabHub, engine::Asset<SoundsHub> soundsHub) {
    _prefabHub = std::move(prefabHub);
    _soundsHub = std::move(soundsHub);
}

const SoundsHub& AssetProvider::GetSounds() const {
    return *_soundsHub;
}

engine::Task<> AssetProvider::LoadSceneSingle(std::string sceneName) {
    return _context.Use<engine::Scenes>().LoadSingle(std::move(sceneName));
}

engine::Task<> AssetProvider::LoadSceneAdditive(std::string sceneName) {
    return _context.Use<engine::Scenes>().LoadAdditive(std::move(sceneName));
}

engine::Task<> AssetProvider::UnloadSceneAsync(std::string sceneName) {
    return _context.Use<engine::Scenes>().Unload(std::move(sceneName));
}

// The address is taken by value, so it stays alive in the coroutine across the wait for the next
// frame.
engine::Task<const engine::Object*> AssetProvider::LoadModel(std::string address) {
    if (!_completedCashe.contains(address)) {
        co_await engine::NextFrame();
        const engine::Object* model = nullptr;
        // A path that does not exist leaves null, which is cached too, so later loads of it skip
        // both the wait and the lookup.
        if (_context.Use<engine::Resources>().Exists(address)) {
            model = &_context.Use<engine::Scenes>().Inspect(engine::Template<>{address});
        }
        // Another load of the same address may have finished during the wait; try_emplace then
        // keeps the entry already there.
        _completedCashe.try_emplace(address, model);
    }
    co_return _completedCashe.at(address).Get();
}

}  // namespace game
