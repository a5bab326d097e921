#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace game {

class CurrencyMediator;
class IState;
class ServiceLocator;

// The top of the running game. It builds the states and their graph, and drives them once a frame:
//
//     menu, or at first the tutorial's start -> battle -> end of battle -> menu
class Game : public engine::Component {
public:
    Game();
    ~Game() override;

    engine::Task<> Initialize(ServiceLocator& services, bool autoAttack);
    // Null until the game is initialised.
    const IState* CurrentState() const;
    void UnlockNextLocationDebug();

private:
    struct Flow;

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    ServiceLocator* _services = nullptr;
    engine::Ref<CurrencyMediator> _currencyMediator;
    std::unique_ptr<Flow> _flow;

    ENGINE_FIELDS(Game, engine::Component);
};

}  // namespace game
