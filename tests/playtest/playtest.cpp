#include "playtest/playtest.hpp"

#include "game/app/start_game.hpp"

namespace test {
namespace {

SimulationSettings SettingsFor(const game::Options& options) {
    const SimulationSettings defaults;
    return {options.Size.value_or(defaults.Size), options.Seed.value_or(defaults.Seed), options.DataFolder,
            options.AssetsFolder};
}

}  // namespace

Playtest::Playtest(const game::Options& options) : Simulation(SettingsFor(options)), _flags(options.Flags) {
    game::StartGame(Engine(), _flags);
}

void Playtest::Restart() {
    Simulation::Restart();
    game::StartGame(Engine(), _flags);
}

}  // namespace test
