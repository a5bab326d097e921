#pragma once

#include "engine/debug_menu/debug_panel.hpp"
#include "game/toolkit/service_locator.hpp"

namespace game {

// The layouts of the rune pad. HideButton has none of its own, and shows the first.
enum class RhombusType { MiddleButton1 = 0, HideButton = 1, MiddleButton2 = 2 };
BOOST_DESCRIBE_ENUM(RhombusType, MiddleButton1, HideButton, MiddleButton2)

// The developer panel that chooses the rune pad of the next battle.
class SelectRhombusDebugService : public engine::DebugPanel, public IService {
public:
    game::RhombusType RhombusType = game::RhombusType::MiddleButton1;

private:
    void Configure(engine::DebugMenuBuilder& builder) override { builder.EnumField("Rhombus Type", RhombusType); }

    BOOST_DESCRIBE_CLASS(SelectRhombusDebugService, (engine::DebugPanel), (RhombusType), (), ())
};

}  // namespace game
