/*
 * Gives the view tests a running engine, ways to create views from the game's prefabs, and short
 * functions to read a view's parts by path. The fixture inherits from both the test class and the
 * engine, and since each has a Run, the using declaration selects the engine's.
 */
#pragma once

#include "engine/animation/skeleton.hpp"
#include "engine/ui/text.hpp"
#include "game/services/assets/prefab_hub.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/views/characters/player_skeletal_view.hpp"
#include "game/views/projectiles/projectile_views.hpp"
#include "support/game_engine.hpp"

namespace test {

// An empty scene on which to put the game's own views.
class Stage : public testing::Test, public GameEngine {
protected:
    using GameEngine::Run;

    const game::PrefabHub& Hub() { return *Use<engine::Resources>().Load<game::PrefabHub>("GameData/PrefabHub"); }

    template <class T>
    T& Make(const engine::Template<T>& source) {
        return Use<engine::Scenes>().Instantiate(source);
    }

    // Init follows at once with the id the prefab was chosen by, since a view may refuse an id
    // that does not suit it.
    game::EnemyBase& MakeEnemy(game::EnemyId id = game::EnemyId::Mushroom1) {
        game::EnemyBase& enemy = Make(Hub().GetEnemyView(id));
        enemy.Init(id);
        return enemy;
    }

    game::PlayerSkeletalView& MakeMage() {
        game::PlayerSkeletalView& mage = Make(Hub().PlayerSkeletalView);
        // Connects him to the fixture's bus, where a test can subscribe to what he publishes.
        mage.InitMessenger(Bus);
        return mage;
    }

    game::Messenger Bus;
};

// The path is relative to the view's own object, and a single dot means that object itself. The
// part has to exist.
inline engine::Object& PartOf(const engine::Component& view, std::string_view path) {
    return *engine::Ref<engine::Object>(view.GetObject().Find(path));
}

template <class T>
T& PartOf(const engine::Component& view, std::string_view path) {
    return PartOf(view, path).GetComponent<T>();
}

inline bool IsOn(const engine::Component& view, std::string_view path) {
    return PartOf(view, path).IsActive();
}

inline const std::string& TextOf(const engine::Component& view, std::string_view path) {
    return PartOf<engine::Text>(view, path).GetText();
}

inline engine::Skeleton& BodyOf(const engine::Component& view) {
    return PartOf<engine::Skeleton>(view, "Body");
}

// Something must be playing. Where the track may be empty, check Current first.
inline const std::string& Playing(const engine::Skeleton& skeleton) {
    return skeleton.Current()->Action->Name;
}

}  // namespace test
