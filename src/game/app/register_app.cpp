/*
 * Enters the component classes of the app layer in the engine's type registry, in one call that
 * RegisterGameComponents makes after those of the other layers. It keeps no state; main later
 * looks for Bootstrap, one of these classes, before it runs the game.
 */
#include "game/app/register_app.hpp"

#include "engine/scene/component_types.hpp"
#include "game/app/bootstrap.hpp"
#include "game/app/entry_point.hpp"
#include "game/app/game.hpp"
#include "game/services/assets/prefab_hub.hpp"
#include "game/services/audio/music_service.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "game/services/screen/shake_camera_service.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "game/windows/developer/sim_debug_services.hpp"

namespace game {

void RegisterAppComponents(engine::ComponentTypes& types) {
    types.Add<EntryPoint, Bootstrap, Game>();
}

}  // namespace game
