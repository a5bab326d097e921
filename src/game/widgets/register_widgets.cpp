/*
 * Makes the widget components known to the engine's component registry, which the caller passes
 * in.
 */
#include "game/widgets/register_widgets.hpp"

#include "engine/scene/component_types.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/notification_ui.hpp"
#include "game/widgets/progress_bar.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/widgets/ui_roots.hpp"

namespace game {

void RegisterWidgetsComponents(engine::ComponentTypes& types) {
    // FlyItemService is absent because it is a service and not a component; the icon it launches,
    // FlyItemView, is listed.
    types.Add<FlyItemView, MagicSpellCounterView, NotificationUi, ProgressBar, SimpleButton, SpellCounter,
              UiCameraSpaceRoot, UiOverlayRoot>();
}

}  // namespace game
