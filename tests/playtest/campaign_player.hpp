#pragma once

#include "playtest/auto_player.hpp"

namespace test {

struct Purchase;

// The automatic player for a whole game: between battles it spends its coins, opens its chests and
// moves on to the newest location. It goes back only for the last lesson.
class CampaignPlayer : public AutoPlayer {
public:
    using AutoPlayer::AutoPlayer;

protected:
    bool ActInMenu() override;

private:
    bool TakeMenuStep();
    // One step on the way: its tab, a pull of the list, or its button.
    bool Buy(const Purchase& purchase);
    bool ScrollTo(const engine::Object& control);
};

}  // namespace test
