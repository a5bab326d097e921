/*
 * The first EntryPoint created in a context sets a shared flag and gets the game going; every
 * later one finds the flag set and does nothing.
 */
#include "game/app/entry_point.hpp"

#include "engine/scene/scenes.hpp"
#include "game/app/bootstrap.hpp"

namespace game {
namespace {

struct Entry {
    bool IsStarted = false;
};

}  // namespace

void EntryPoint::OnCreate() {
    if (std::exchange(GetContext().Shared<Entry>().IsStarted, true)) return;

    auto& scenes = Use<engine::Scenes>();
    if (scenes.ActiveScene().Name() != PreloaderName) {
        Spawn(scenes.LoadSingle(PreloaderName));
    } else if (!scenes.FindComponent<Bootstrap>()) {
        scenes.Instantiate(_bootstrapPrefab);
    }
}

}  // namespace game
