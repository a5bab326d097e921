/*
 * Adds the darkening overlay, the pointing hand and the two other tutorial components to the
 * caller's registry in one call, and keeps no reference to it.
 */
#include "game/tutorial/register_tutorial.hpp"

#include "engine/scene/component_types.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/tutorial/blackout_ui.hpp"
#include "game/tutorial/hand_ui.hpp"
#include "game/tutorial/tutorial_mediator.hpp"

namespace game {

void RegisterTutorialComponents(engine::ComponentTypes& types) {
    types.Add<BlackoutUi, HandUI, TutorialMediator, TutorialText>();
}

}  // namespace game
