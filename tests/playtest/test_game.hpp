#pragma once

#include "game/app/states/menu_states.hpp"
#include "playtest/playtest.hpp"
#include "support/test_engine.hpp"

namespace test {

// The real game, for a test that any unexpected error should fail.
using TestGame = Strict<Playtest>;

// The real game with its tutorial skipped, standing in the menu.
class MenuGame : public TestGame {
public:
    explicit MenuGame(game::Options options = {}) : TestGame(SkippingTutorial(std::move(options))) {
        RunTo<game::MenuState>();
    }

    // Taps a control and waits for its press, and for whatever it opens, to play out.
    void Click(std::string_view control) {
        Tap(control);
        Run(0.6f);
    }

private:
    static game::Options SkippingTutorial(game::Options options) {
        options.Flags.DoNotShowTutorial = true;
        return options;
    }
};

}  // namespace test
