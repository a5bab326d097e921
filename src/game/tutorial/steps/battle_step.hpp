#pragma once

#include <span>
#include <vector>

#include "game/data/enums.hpp"
#include "game/tutorial/steps/tutorial_step.hpp"

namespace game {

class BattleMediator;
class GameAspect;
class Level;
class SettingMediator;
struct RoomDTO;

// A spell that is taught in a boon room, with its card on show.
struct SpellLesson {
    int Room = 0;
    SpellId Spell{};
    CurrencyType Recipe{};
    int PracticeTargets = 0;
    std::string Text;
    std::span<const ElementType> Runes;
    // What its analytics steps begin with.
    std::string Name;
};

// A step that reaches into the running battle: its screen, its rooms and its enemies.
class BattleStep : public TutorialStep {
public:
    // Before each start.
    void Init(GameAspect& gameAspect, Level& level);
    // Also restores the rooms and gives the settings button back.
    void Dispose() override;

protected:
    BattleStep(std::string stepKeyName, const StepServices& services);
    ~BattleStep() = default;

    // Finds the battle's windows, and hides the two buttons that lead away from it.
    engine::Routine PrepareBattle();

    // Makes the lesson's room offer its spell, until the rooms are restored to plain boon rooms.
    void UpdateGameAspectRoom(const SpellLesson& lesson);
    void RestoreGameAspectRooms();
    int RoomIndex() const;
    // Until it is removed, a battle room holds one harmless enemy and there is no walk to it.
    void MakeSpawnerDebug();
    void RemoveDebugFromSpawner();
    // Wakes the enemies, who attack after that time.
    void MakeEnemyAttack(engine::Seconds reload);

    // Takes back whatever has been entered.
    void RollBackRunes();
    // Waits for a press that the pad takes, of any rune; a cast will also do.
    engine::Routine WaitPlayerPressRune(ElementType rune);
    // Waits for a cast. Should there be nothing to cast, it first asks for this rune.
    engine::Routine WaitPlayerCast(ElementType lastRune);
    // Shows the hint until a card is taken.
    engine::Routine WaitPlayerSelectBoon(std::string hint);
    // To be run as its room opens. It ends the room.
    engine::Routine TeachSpell(SpellLesson lesson);

    engine::Ref<BattleMediator> _battleMediator;
    engine::Ref<SettingMediator> _settingsMediator;

private:
    int EnteredRuneCount() const;
    bool IsBoonRoomOpen(int room) const;
    void SpawnSpellDummy(int count);
    void DestroySpellDummy();

    AssetProvider& _assetProvider;
    CurrencyService& _currencyService;
    StaticData& _staticData;
    engine::Ref<GameAspect> _aspect;
    engine::Ref<Level> _level;
    std::vector<RoomDTO*> _editedRooms;
};

}  // namespace game
