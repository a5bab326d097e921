/*
 * Adds the interface's components to a ComponentTypes: canvases and masks, graphics, controls and
 * scrolling, and layouts.
 */
#include "engine/ui/register_ui.hpp"

#include "engine/scene/component_types.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/fields.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace engine {

void RegisterUiComponents(ComponentTypes& types) {
    types.Add<Canvas, CanvasGroup, ClipMask, HoleMask>();
    types.Add<Image, RawImage, Text>();
    types.Add<Button, Dropdown, TextField, ScrollView, Scrollbar>();
    // Layout and LineLayout serve as bases here and are not added themselves.
    types.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement>();
}

}  // namespace engine
