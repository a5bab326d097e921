#pragma once

#include "game/app/states/menu_states.hpp"
#include "playtest/playtest.hpp"
#include "playtest/tutorial_save.hpp"
#include "support/test_engine.hpp"

namespace test {

// The real game, for a test that any unexpected error should fail.
using TestGame = Strict<Playtest>;

// The real game in its menu, with the tutorial behind it but nothing gained.
class MenuGame : public TestGame {
public:
    explicit MenuGame(const game::Options& options = {}) : TestGame(options) {
        SaveStepsDone(*this);
        RunTo<game::MenuState>();
    }

    // Taps a control and waits for its press, and for whatever it opens, to play out.
    void Click(std::string_view control) {
        Tap(control);
        Run(0.6f);
    }
};

}  // namespace test
