#pragma once

#include "playtest/auto_player.hpp"

namespace test {

struct Purchase;

struct PlayerHabits {
    float TapEvery = 0.4f;
    // Without it, the player buys only what the tutorial points at.
    bool Spends = true;
    // Casts no recipe outside a lesson, and so buys no spells either.
    bool WildMagicOnly = false;
};

// The automatic player for a whole game: between battles it spends its coins, opens its chests and
// moves on to the newest location. It goes back only for the last lesson.
class CampaignPlayer : public AutoPlayer {
public:
    CampaignPlayer(Playtest& game, const PlayerHabits& habits);

protected:
    bool ActInMenu() override;

private:
    bool TakeMenuStep();
    // One step on the way: its tab, a pull of the list, or its button.
    bool Buy(const Purchase& purchase);
    bool ScrollTo(const engine::Object& control);

    PlayerHabits _habits;
};

}  // namespace test
