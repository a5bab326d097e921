#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace game {

class Bootstrap;

// Gets the game going, once: in the boot scene it makes the start-up object, and from any other
// scene it loads the boot scene.
class EntryPoint : public engine::Component {
public:
    static constexpr char PreloaderName[] = "Preloader";

private:
    void OnCreate() override;

    engine::Template<Bootstrap> _bootstrapPrefab;

    ENGINE_FIELDS(EntryPoint, engine::Component, _bootstrapPrefab);
};

}  // namespace game
