/*
 * Starts the real game on top of the simulation and finds its services, state and battle by
 * looking through the scenes. Nothing found is kept here, so the lookups stay right after a
 * restart. The startup flags are kept, because Restart has to start the game with them again.
 */
#include "playtest/playtest.hpp"

#include "engine/platform/preferences.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/bootstrap.hpp"
#include "game/app/game.hpp"
#include "game/app/start_game.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/battle/battle_world.hpp"
#include "game/data/game_const.hpp"
#include "game/services/screen/loading_curtain.hpp"

namespace test {
namespace {

// Long enough for a window to fade in and take touches.
constexpr float SettleTime = 0.4f;

// Options left unset take the simulation's own defaults for size and seed.
SimulationSettings SettingsFor(const game::Options& options) {
    const SimulationSettings defaults;
    return {options.Size.value_or(defaults.Size), options.Seed.value_or(defaults.Seed), options.DataFolder,
            options.AssetsFolder};
}

}  // namespace

Playtest::Playtest(const game::Options& options) : Simulation(SettingsFor(options)), _flags(options.Flags) {
    game::StartGame(Engine(), _flags);
}

// The base class has to restart first, since StartGame works on its engine.
void Playtest::Restart() {
    Simulation::Restart();
    game::StartGame(Engine(), _flags);
}

void Playtest::SetSave(std::string json) {
    Use<engine::Preferences>().SetString(game::GameConst::PersistentKey, std::move(json));
}

// A battle state may not have its world yet, and that also gives null.
game::GameAspect* Playtest::Battle() const {
    const auto* state = State<game::BattleState>();
    return state && state->World() ? &state->World()->Aspect() : nullptr;
}

game::ServiceLocator& Playtest::Services() const {
    return engine::Ref<game::Bootstrap>(Use<engine::Scenes>().FindComponent<game::Bootstrap>())->Services();
}

const game::IState* Playtest::CurrentState() const {
    const auto* game = Use<engine::Scenes>().FindComponent<game::Game>();
    return game ? game->CurrentState() : nullptr;
}

void Playtest::RunTo(const std::function<bool()>& isThere, std::string_view state, float seconds) {
    // The state is tested first, so the curtain is not asked for while the state is still to come.
    if (!RunUntil([&] { return isThere() && !Service<game::LoadingCurtain>().IsActive(); }, seconds)) {
        throw std::runtime_error("The game did not get to " + std::string(state));
    }
    Run(SettleTime);
}

}  // namespace test
