#pragma once

#include <map>

#include "engine/debug_menu/debug_panel.hpp"
#include "engine/platform/input_event.hpp"
#include "game/data/enums.hpp"
#include "game/toolkit/service_locator.hpp"

namespace game {

class DebugAspect;
class SpellService;
struct SpellDTO;

// The developer panel that drives the running battle, by its controls and by hotkeys that stage a
// few scenes (see docs/developer-tools.md). Space shows and hides it.
class MageSimDebugService : public engine::DebugPanel {
public:
    void Init(DebugAspect& aspect) { _aspect = &aspect; }

private:
    void Configure(engine::DebugMenuBuilder& builder) override;
    void Update() override;
    void RunHotkey(engine::Key key);
    engine::Task<> SpawnThreeEnemies();

    bool IsInBattle() const;
    // Throws outside a battle.
    DebugAspect& Battle() const;

    // Kills the next enemies that appear, and makes the health bar follow the slider.
    bool _isDebug = false;
    EnemyId _enemyToSpawn = EnemyId::Skaven1;
    int _posIndex = 0;
    bool _isPassive = false;
    EnemyId _selectedEnemyId = EnemyId::Skaven1;
    SpellId _spellToCast = SpellId::FireBall;

    DebugAspect* _aspect = nullptr;

    ENGINE_FIELDS(MageSimDebugService, engine::DebugPanel, _isDebug, _enemyToSpawn, _posIndex, _isPassive,
                  _selectedEnemyId, _spellToCast);
};

// The developer panel that lends the mage any spell, or takes it away, without touching the save.
// Space shows and hides it.
class SpellSimDebugService : public engine::DebugPanel, public IService {
public:
    // Lists the service's spells.
    void Init(SpellService& spellService);

private:
    void Configure(engine::DebugMenuBuilder& builder) override;
    void Update() override;
    void ConfigureSpell(engine::DebugMenuBuilder& builder, const SpellDTO& spell);
    void SetState(const SpellDTO& spell, bool isOn);

    engine::Ref<SpellService> _spellService;
    // The switches, which start off whatever the player owns.
    std::map<SpellId, bool> _spells;

    ENGINE_FIELDS(SpellSimDebugService, engine::DebugPanel);
};

}  // namespace game
