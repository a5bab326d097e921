#pragma once

#include "game/app/options.hpp"
#include "support/simulation.hpp"

namespace test {

// The real game on the headless host, from its first scene on. Unless the options say otherwise it
// has a temporary data folder and a fixed seed. No frame has run when it is made or restarted.
class Playtest : public Simulation {
public:
    explicit Playtest(const game::Options& options = {});

    void Restart() override;

private:
    game::StartupFlags _flags;
};

}  // namespace test
