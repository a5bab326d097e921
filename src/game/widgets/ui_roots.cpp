/*
 * Keeps the UI roots alive across scene loads and gives the camera-space root its camera.
 */
#include "game/widgets/ui_roots.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "game/toolkit/helper.hpp"

namespace game {

float UiRoot::GetCanvasScaleFactor() const {
    return _canvas->ScaleFactor();
}

void UiRoot::OnCreate() {
    Use<engine::Scenes>().KeepAcrossLoads(GetObject());
}

void UiCameraSpaceRoot::OnCreate() {
    // This override replaces the base version, which would otherwise not run.
    UiRoot::OnCreate();
    Canvas().SetCamera(Helper::Camera(GetContext()));
}

}  // namespace game
