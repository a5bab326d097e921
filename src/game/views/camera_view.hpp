#pragma once

#include "engine/scene/scenes.hpp"

namespace game {

// Keeps its object alive across scene loads.
class CameraView : public engine::Component {
    void OnCreate() override { Use<engine::Scenes>().KeepAcrossLoads(GetObject()); }

    ENGINE_FIELDS(CameraView, engine::Component);
};

}  // namespace game
