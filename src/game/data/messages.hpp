#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/data/records.hpp"
#include "game/data/spell_stats.hpp"

// Everything that travels on the Messenger. Mana, SpellLength, SpellMessage, PlayerCastSpell and LooseGame
// are also records of the battle world.

namespace game {

class AdaptiveScreenService;

// Casting.

// Asks the mage to cast.
struct SpellMessage {
    SpellId Id{};
    game::TargetType TargetType{};
    std::vector<ActionType> ActionTypes;
    SpellStatsMap Stats;
    std::vector<ElementType> Elements;
    ElementType MainElement{};
    std::string Name;
    float FlyTime = 0;
    float CastTime = 0;
    int TargetsNumber = 0;
    bool IsChanneling = false;
};

// The strength and length of the effect just cast, which the spell preview prints.
struct SpellViewStruct {
    float Value = 0;
    float Duration = 0;
};

// The longest rune sequence.
struct SpellLength {
    int Value = 0;
};

struct Mana {
    float Value = 0;
    float MaxValue = 0;
    float RegenPerSec = 0;
};

enum class ManaOpType { Subtract = 1, Add = 2 };

// Asks to charge or refund a rune's cost, or ManaAmount when the rune is None.
struct ManaMessage {
    float ManaAmount = 0;
    game::ElementType ElementType{};
    ManaOpType OpType{};
};

// Blocks or releases one rune of the pad.
struct ChangeRuneState {
    bool Block = false;
    ElementType Rune{};
};

// Locks or releases the rune pad and touch input.
struct InputLock {
    bool Locked = false;
};

// Boon rooms.

struct OpenBoonWindow {
    std::vector<BoonWithPayload> Boons;
};

struct CloseBoonWindow {};

// The card that the player chose.
struct BoonMessage {
    std::vector<BoonValue> Boons;
    const SpellDTO* SpellDto = nullptr;
    game::RunesToChange RunesToChange;
};

// What the battle screen shows.

struct HealthDisplayMessage {
    float Value = 0;
    float MaxValue = 0;
};

struct BossHealth {
    float Value = 0;
    float MaxValue = 0;
};

struct PowerDisplayMessage {
    float Value = 0;
};

struct NextRoomMessage {
    int CurrentRoomIndex = 0;
    std::vector<RoomProgressType> RoomsTypes;
    int LastRoomIndex = 0;
};

struct ScreenDisplayMessage {
    engine::Ref<game::AdaptiveScreenService> AdaptiveScreenService;
};

// The end of a battle.

// The player gives up.
struct LooseGame {};

struct EndLevelMessage {
    std::string LocationName;
    bool Win = false;
    // The spells whose recipes were found, and the coins earned.
    std::vector<const SpellDTO*> SpellDto;
    int Soft = 0;
    int CurrentLevelIndex = 0;
    int CurrentLevelMaxProgress = 0;
};

// What the tutorial waits for.

struct EnterBattleRoom {};
struct EnterBoonRoom {};
struct PlayerPressRune {};
struct PlayerCastSpell {};
struct OpenSpellBook {};
struct PlayerSelectSpell {};

// Analytics.

enum class EventAnalyticType { LevelStart, LevelFinish, TutorialEvent };

// Something to report. Each kind fills only the fields it needs.
struct EventAnalyticStruct {
    EventAnalyticType EventType{};
    std::string LocationName;
    int LocationNumber = 0;
    int RoomNumber = 0;
    bool LevelResult = false;
    std::string TutorialName;
};

// The tutorial events of the first boss, which stop being reported once it has fallen.
inline constexpr char ShowFirstLocationBoss[] = "ShowFirstLocationBoss";
inline constexpr char DefeatFirstLocationBoss[] = "DefeatFirstLocationBoss";

}  // namespace game
