#pragma once

#include "game/tutorial/steps/battle_step.hpp"

// The lessons of the battles. A class's name is its key in the save.

namespace game {

// The first battle: a rune, the cast button, the fireball, a rest room and the water bubbles.
class TutorialCoreStep_1 final : public BattleStep {
public:
    explicit TutorialCoreStep_1(const StepServices& services) : BattleStep("TutorialCoreStep_1", services) {}

private:
    engine::Routine TutorialRoutine() override;
    void UpdateGameAspectRooms();
    engine::Routine WaitPlayerPressFireRune();
    engine::Routine WaitPlayerCastFireball();
    engine::Routine WaitPlayerCastWaterSpell();
    static engine::Routine WaitSimpleBoonRoom(Cue& boonRoom) { return boonRoom.Wait(); }
    // The room's cards will not take taps.
    engine::Routine WaitBoonRoom(Cue& boonRoom);
};

// The second battle: the shield, boons with a price, and a warning of the enemy that rages.
class TutorialCoreStep_3 final : public BattleStep {
public:
    // With the names of the two offers that the next ordinary boon room is to show.
    engine::Event<const std::string&, const std::string&> OnSetSelectedBoons;

    explicit TutorialCoreStep_3(const StepServices& services) : BattleStep("TutorialCoreStep_3", services) {}

private:
    engine::Routine TutorialRoutine() override;
    void UpdateGameAspectRooms();
    engine::Routine WaitPlayerCastShieldSpell();
};

// The third battle: the spell book, and the healing spell that is looked up in it.
class TutorialCoreStep_5 final : public BattleStep {
public:
    explicit TutorialCoreStep_5(const StepServices& services) : BattleStep("TutorialCoreStep_5", services) {}

private:
    engine::Routine TutorialRoutine() override;
    engine::Routine WaitPlayerOpenSpellBook();
    engine::Routine WaitPlayerSelectSpell();
    engine::Routine WaitPlayerCastHeal();
};

// A battle in the second location: a word on resistances.
class TutorialCoreStep_6 final : public TutorialStep {
public:
    explicit TutorialCoreStep_6(const StepServices& services) : TutorialStep("TutorialCoreStep_6", services) {}

private:
    engine::Routine TutorialRoutine() override;
};

}  // namespace game
