/*
 * Makes the component types of the services and of the level layouts known to the engine, in one
 * call. The engine headers included here complete types such as Camera, which the components' own
 * headers only declare.
 */
#include "game/services/register_services.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/services/audio/music_service.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/services/screen/shake_camera_service.hpp"

namespace game {

void RegisterServicesComponents(engine::ComponentTypes& types) {
    types.Add<AdaptiveScreenService, LoadingCurtain, MusicService, ShakeCameraService, SoundEmitter, SoundService,
              SwipeInputService, TouchInputService>();
    // DummyLevel is added in its own right, although it derives from Level.
    types.Add<Level, DummyLevel, LevelPiece>();
}

}  // namespace game
