#pragma once

#include "game/app/options.hpp"
#include "game/app/states/game_state.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "support/simulation.hpp"

namespace game {
class GameAspect;
}

namespace test {

// The real game on the headless host, from its first scene on. Unless the options say otherwise it
// has a temporary data folder and a fixed seed. No frame has run when it is made or restarted.
class Playtest : public Simulation {
public:
    explicit Playtest(const game::Options& options = {});

    void Restart() override;
    // Replaces the stored save, which the game reads in its first frame.
    void SetSave(std::string json);

    // These two throw until start-up has made what they ask for.
    template <class T>
    T& Service() const {
        return Services().Get<T>();
    }
    template <class T>
    T& Window() const {
        return *Service<game::MediatorFactory>().Find<T>();
    }

    // The game's current state if it is a T, else null.
    template <class T = game::IState>
    const T* State() const {
        return dynamic_cast<const T*>(CurrentState());
    }
    // Runs until the game is in that state and its curtain has lifted; throws if that takes longer than this.
    template <class T>
    void RunTo(float seconds = 10) {
        RunTo([this] { return State<T>() != nullptr; }, engine::TypeName<T>(), seconds);
    }
    // The world of the running battle, or null.
    game::GameAspect* Battle() const;

private:
    game::ServiceLocator& Services() const;
    const game::IState* CurrentState() const;
    void RunTo(const std::function<bool()>& isThere, std::string_view state, float seconds);

    game::StartupFlags _flags;
};

}  // namespace test
