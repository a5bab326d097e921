#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/data/enums.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class SystemList;
}

namespace game {

class GameAspect;
class ICharacterView;

// What the cheat panel needs: whether it is shown at all, and the characters of the running battle.
class CheatService : public IService, public engine::Tracked {
public:
    explicit CheatService(bool doNotShowCheat) : _doNotShowCheat(doNotShowCheat) {}

    // A battle's hooks.
    void Init(const engine::SystemList& battle);
    void Destroy() { _gameAspect = nullptr; }

    bool DoNotShowCheat() const { return _doNotShowCheat; }
    // Every currency, ascending.
    std::vector<CurrencyType> GetCurrencyType() const;

    // Outside a battle these do nothing.
    void ShowCharactersBar();
    void HideCharactersBar();

private:
    void TellCharacters(void (ICharacterView::*operation)());

    bool _doNotShowCheat;
    engine::Ref<GameAspect> _gameAspect;
};

}  // namespace game
