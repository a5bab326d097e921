#pragma once

#include "game/widgets/notification_ui.hpp"
#include "game/windows/framework/mediator.hpp"

namespace game {

// The versus tab, which has only a notice to show.
class PvpMediator : public TabMediator, public INotificationUser {
public:
    // It takes no services.
    void Construct() {}

private:
    ENGINE_FIELDS(PvpMediator, TabMediator);
};

}  // namespace game
