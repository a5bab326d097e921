/*
 * Gives developers two panels for trying out fights and spells. MageSimDebugService acts on the
 * running battle, both through the controls laid out in Configure and through hotkeys polled in
 * Update; both routes reach the battle through Battle(), which throws when none is running.
 * SpellSimDebugService lists the spells and adds them to or removes them from the spell service.
 * Both panels start hidden and follow the space bar.
 */
#include "game/windows/developer/sim_debug_services.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/platform/input.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/spell_service.hpp"

namespace game {
namespace {

using engine::DebugMenuBuilder;
using engine::Key;

constexpr float SliderMax = 100'000;
constexpr int SliderDecimals = 2;
// Enemy positions run from 0 to 2, with 1 used for an enemy that stands alone.
constexpr int LastEnemySlot = 2;

// Keys pressed in the same frame act in this order.
constexpr Key Hotkeys[] = {Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::A, Key::S, Key::D,
                           Key::F, Key::G, Key::Z, Key::X, Key::C, Key::V, Key::B, Key::N, Key::M};

void ToggleOnSpace(engine::DebugPanel& panel) {
    // Each panel calls this from its own Update and flips its own visibility, so one press acts on
    // both.
    if (panel.Use<engine::Input>().WasPressed(Key::Space)) panel.SetVisible(!panel.IsVisible());
}

std::string RecipeText(const SpellDTO& spell) {
    std::string text;
    // The separator is left out while the text is empty, so Fire and Air give "Fire, Air".
    for (const ElementType rune : spell.Recipe()) text += (text.empty() ? "" : ", ") + engine::EnumName(rune);
    return text;
}

}  // namespace

void MageSimDebugService::Configure(DebugMenuBuilder& builder) {
    SetVisible(false);
    builder.Toggle("IsDebug", _isDebug);
    // The sliders are read and written outside battles too, so they check IsInBattle themselves:
    // they show 0 and ignore input instead of running into the exception of Battle().
    builder.Slider(
        "Player Health", 0, SliderMax, SliderDecimals, [this] { return IsInBattle() ? Battle().GetPlayerHealth() : 0; },
        [this](float health) {
            if (IsInBattle()) Battle().SetPlayerHealth(health, _isDebug);
        });
    builder.Slider(
        "Player Mana", 0, SliderMax, SliderDecimals, [this] { return IsInBattle() ? Battle().GetPlayerMana() : 0; },
        [this](float mana) {
            if (IsInBattle()) Battle().SetPlayerMana(mana);
        });
    builder.Button("Kill all", [this] { Battle().KillAllEnemies(); });
    builder.Button("Next Wave", [this] { Battle().SpawnNextEnemies(); });
    builder.Foldout("Spawn", [this](DebugMenuBuilder& spawn) {
        // The controls store their choice in members, which the button reads at the moment it is
        // pressed, so one setup can be spawned repeatedly.
        spawn.EnumField("Select", _enemyToSpawn);
        spawn.Slider("On Pos", 0, LastEnemySlot, _posIndex);
        spawn.Toggle("IsPassive", _isPassive);
        spawn.Button("Spawn", [this] { Battle().SpawnEnemyById(_enemyToSpawn, _posIndex, _isPassive); });
    });
    builder.Foldout("Cast", [this](DebugMenuBuilder& cast) {
        cast.EnumField("Enemy", _selectedEnemyId);
        cast.EnumField("Spell", _spellToCast);
        cast.Button("Cast", [this] { Battle().SetEnemyCastSpell(_selectedEnemyId, _spellToCast); });
    });
}

void MageSimDebugService::Update() {
    ToggleOnSpace(*this);
    // Waits until the battle has an enemy, since there is nothing to kill before that. Clearing
    // the flag makes this happen once for each time the toggle is switched on.
    if (_isDebug && IsInBattle() && Battle().EnemySpawned()) {
        Use<engine::Log>().Info("Start Debug");
        Battle().KillAllEnemies();
        _isDebug = false;
    }
    for (const Key key : Hotkeys) {
        if (Use<engine::Input>().WasPressed(key)) RunHotkey(key);
    }
}

void MageSimDebugService::RunHotkey(Key key) {
    using enum EnemyId;
    // Needs a running battle, because Battle() throws before any key is looked at.
    DebugAspect& battle = Battle();
    // Shared by S and F. It addresses the two mushrooms that A brings in, so A comes first in that
    // scene.
    const auto mushroomsSpitFire = [&battle] {
        battle.SetEnemyCastSpell(Mushroom1, SpellId::FireBall);
        battle.SetEnemyCastSpell(Mushroom2, SpellId::FireBall);
    };

    switch (key) {
        // The top row of keys stages a fight with a lone small enemy.
        case Key::Q: battle.SpawnEnemyById(Skaven1, 1, true); break;
        // W, E, R, T, Y and U carry on the fight that Q sets up, and the keys that name Skaven1
        // count on it being there.
        case Key::W: battle.SetEnemyCastSpell(Skaven1, SpellId::FireBall); break;
        case Key::E: battle.SetPlayerCastSpell(ElementType::Fire); break;
        case Key::R: battle.SetEnemyCastSpell(Skaven1, SpellId::PoisonSpell); break;
        case Key::T: battle.SetPlayerCastSpell(SpellId::DispelDebuff); break;
        case Key::Y: battle.SetEnemyCastSimpleSpell(Skaven1); break;
        case Key::U:
            // The spell is cast before the kill, so the cast is requested while the enemies are
            // still there.
            battle.SetPlayerCastSpell(ElementType::Air);
            battle.KillAllEnemies();
            break;

        // The middle row, with a healer and two mushrooms.
        case Key::A: Spawn(SpawnThreeEnemies()); break;
        case Key::S:
            battle.SetEnemyCastSpell(Ent, SpellId::FireBall);
            mushroomsSpitFire();
            break;
        case Key::D: battle.SetPlayerCastSpell(SpellId::WaterFall); break;
        case Key::F:
            battle.SetEnemyCastSpell(Ent, SpellId::MassHealing);
            mushroomsSpitFire();
            break;

        // The bottom row, with a boss.
        case Key::Z: battle.SpawnEnemyById(Vraska, 1, true); break;
        case Key::X: battle.SetPlayerHealth(100, true); break;
        case Key::C:
        // C and N do the same, which lets a scene repeat the stun without going back a key.
        case Key::N: battle.SetEnemyCastSpell(Vraska, SpellId::StoneStun); break;
        case Key::V:
            battle.SetPlayerCastSpell(SpellId::DispelDebuff);
            battle.SetEnemyCastSimpleSpell(Vraska);
            break;
        case Key::B: battle.SetPlayerCastSpell(SpellId::MirrorSpell); break;

        // The last two scenes end alike.
        case Key::G:
        case Key::M:
            battle.SetPlayerCastSpell(SpellId::Firestorm);
            battle.KillAllEnemies();
            break;
        // Each key in Hotkeys has a case above; a key added to that table without one ends here
        // and does nothing.
        default: break;
    }
}

// Fills the middle position first, then 0 and then 2, with two frames between spawns. Battle() is
// asked again after each wait, so a battle that ended meanwhile raises an exception instead of
// being used further.
engine::Task<> MageSimDebugService::SpawnThreeEnemies() {
    Battle().SpawnEnemyById(EnemyId::Ent, 1, true);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Battle().SpawnEnemyById(EnemyId::Mushroom2, 0, true);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Battle().SpawnEnemyById(EnemyId::Mushroom1, 2, true);
}

bool MageSimDebugService::IsInBattle() const {
    // The reference is tested first, as it may be empty when no battle has been set up.
    return _aspect && _aspect->IsBattleRunning();
}

DebugAspect& MageSimDebugService::Battle() const {
    if (!IsInBattle()) throw std::logic_error("No battle is running");
    return *_aspect;
}

void SpellSimDebugService::Init(SpellService& spellService) {
    // Has to be set before Rebuild, since Configure lists no spells without a service.
    _spellService = spellService;
    Rebuild();
}

void SpellSimDebugService::Configure(DebugMenuBuilder& builder) {
    SetVisible(false);
    if (!_spellService) return;
    builder.Foldout("Mage Spells", [this](DebugMenuBuilder& list) {
        for (const SpellDTO& spell : _spellService->AllSpellsForDebug()) {
            list.Foldout(engine::EnumName(spell.Id), [&](DebugMenuBuilder& entry) { ConfigureSpell(entry, spell); });
        }
    });
}

void SpellSimDebugService::Update() {
    ToggleOnSpace(*this);
}

void SpellSimDebugService::ConfigureSpell(DebugMenuBuilder& builder, const SpellDTO& spell) {
    // The toggle shows this panel's own record in _spells, not what the spell service holds, so a
    // spell added elsewhere does not appear as on. The callbacks keep a reference to the spell,
    // which must live as long as the controls.
    builder.Toggle(
        "State", [this, &spell] { return _spells[spell.Id]; }, [this, &spell](bool isOn) { SetState(spell, isOn); });
    builder.ReadOnlyText("Recipe", RecipeText(spell));
}

void SpellSimDebugService::SetState(const SpellDTO& spell, bool isOn) {
    // The record is updated together with the service, so the toggle reads back the state just
    // chosen.
    _spells[spell.Id] = isOn;
    isOn ? _spellService->AddSpell(spell) : _spellService->RemoveSpell(spell);
}

}  // namespace game
