/*
 * Runs the battle lessons as coroutine scripts that alternate between waiting for a room or a tap
 * and showing a hint about it. The scripts that teach runes and spells begin with PrepareBattle
 * and use the battle mediator after it, while the resistance lesson only counts rooms and shows
 * text. Spell lessons are constants that are applied to the rooms before the first wait and handed
 * to TeachSpell once their room is reached. Raising OnComplete makes the hub save a step as done,
 * so its place in a script decides from which point a player who leaves is not taught again.
 */
#include "game/tutorial/steps/core_steps.hpp"

#include "engine/ui/button.hpp"
#include "game/data/game_const.hpp"
#include "game/data/messages.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Delay;
using engine::NextFrame;
using engine::Routine;
using enum ElementType;

constexpr char FirstRuneHint[] = "Fight your enemies with runes";
constexpr char ManaHint[] = "Runes: deal damage, cost mana. Max 3 at once.";
constexpr char RestRoomHint[] = "You'll come across rest areas where you can heal or upgrade your skills.";
constexpr char EnemiesAheadHint[] = "Look out! Enemies ahead! Defeat one to engage the next!";
constexpr char NewSpellHint[] = "Perfect time to test your new spell in battle!";
constexpr char UniqueBoonHint[] =
    "You'll occasionally find unique upgrades. Some provide only benefits, while others require sacrifices.";
constexpr char RageHint[] =
    "Beware - a deadly enemy! Each attack fuels its rage. At maximum rage, it executes a crushing blow!";
constexpr char RepeatHint[] = "You just need to repeat these symbols";
constexpr char HealedHint[] = "Great! You can restore HP in battle!";
constexpr char ResistHint[] = "Certain enemies resist specific runes - attacks with these runes deal reduced damage";

const SpellLesson FireballLesson{
    .Room = 1,
    .Spell = GameConst::RoomLessonSpells[0],
    .Recipe = CurrencyType::FireBallRecipe,
    .PracticeTargets = 1,
    .Text = "Behold! Sorcery! The might of your spells flows from your runes!",
    .Runes = GameConst::FireballLessonRunes,
    .Name = "Fireball",
};

const SpellLesson WaterBubblesLesson{
    .Room = 5,
    .Spell = GameConst::RoomLessonSpells[1],
    .Recipe = CurrencyType::WaterBubblesRecipe,
    .PracticeTargets = 2,
    .Text = "It's more effective against multiple enemies if the spell hits them both!",
    .Runes = GameConst::WaterBubblesLessonRunes,
    .Name = "TwoDrops",
};

// Unlike the two lessons above, this one leaves PracticeTargets at its default.
const SpellLesson ShieldLesson{
    .Room = 5,
    .Spell = GameConst::RoomLessonSpells[2],
    .Recipe = CurrencyType::TemporaryHealthSpellRecipe,
    .Text = "You can't win with attack spells alone. Here's a Shield spell - it blocks enemy attacks.",
    .Runes = GameConst::ShieldLessonRunes,
    .Name = "Shield",
};

}  // namespace

Routine TutorialCoreStep_1::TutorialRoutine() {
    co_await PrepareBattle();
    UpdateGameAspectRooms();
    co_await NextFrame();
    SendTutorialEvent("start");
    MakeSpawnerDebug();
    co_await ShowTutorialMediator();
    // A room that opened while a hint was still up would otherwise wait for good, with its cards locked.
    Cue boonRoom;
    // Listening starts before the first wait, and this one cue serves every boon room of the
    // script. If the room opens during the 3.5 s of ManaHint, the flag is already set and the next
    // WaitBoonRoom goes on at once. Each wait clears the flag, so one entry never satisfies two
    // waits.
    boonRoom.Listen<EnterBoonRoom>(_messenger);

    co_await WaitBattleRoom();
    co_await WaitPlayerPressFireRune();
    SendTutorialEvent("FirstInputMainButton");
    co_await WaitPlayerCast(GameConst::FirstLessonRune);
    // Ends the spawner's debug mode that was set before the tutorial window came up; it spans the
    // whole first rune and cast.
    RemoveDebugFromSpawner();
    co_await Delay(GameConst::FirstLessonWake);
    MakeEnemyAttack(engine::Seconds(GameConst::FirstLessonReload));
    co_await ShowText(ManaHint, 3.5s);

    co_await WaitBoonRoom(boonRoom);
    SendTutorialEvent("EndFirstRoom");
    co_await WaitPlayerCastFireball();

    co_await WaitBoonRoom(boonRoom);
    SendTutorialEvent("EndRoomAfterFireball");
    co_await WaitPlayerSelectBoon(RestRoomHint);
    SendTutorialEvent("SaveRoom");

    co_await WaitBattleRoom();
    co_await ShowText(EnemiesAheadHint, 3.5s);

    co_await WaitBoonRoom(boonRoom);
    SendTutorialEvent("EndRoomAfterSaveRoom");
    co_await WaitPlayerCastWaterSpell();

    co_await WaitBattleRoom();
    co_await ShowText(NewSpellHint, 4.5s);

    // The plain wait leaves this room's cards as they are, because no further lesson of this
    // script takes the room over.
    co_await WaitSimpleBoonRoom(boonRoom);
    SendTutorialEvent("EndRoomAfterTwoDroops");
    RestoreGameAspectRooms();
    // Comes last, so a player who leaves at any earlier point still has the step unmarked and
    // starts again from the first rune.
    OnComplete(*this);
}

void TutorialCoreStep_1::UpdateGameAspectRooms() {
    UpdateGameAspectRoom(FireballLesson);
    UpdateGameAspectRoom(WaterBubblesLesson);
}

Routine TutorialCoreStep_1::WaitPlayerPressFireRune() {
    Spotlight(_battleMediator->FireRune().ImageView());
    _tutorialMediator->ShowUpperText(FirstRuneHint);
    SendTutorialEvent("FirstMessage");
    co_await NextFrame();
    co_await NextFrame();
    SendTutorialEvent("FirstInputRune");
    // A rune may have been entered during the two frames above, and then there is nothing left to
    // wait for. The check asks only whether some rune is there, not which one.
    if (_battleMediator->EnteredRunes().empty()) co_await WaitPlayerPressRune(GameConst::FirstLessonRune);
    _tutorialMediator->HideText();
}

Routine TutorialCoreStep_1::WaitPlayerCastFireball() {
    return TeachSpell(FireballLesson);
}

Routine TutorialCoreStep_1::WaitPlayerCastWaterSpell() {
    return TeachSpell(WaterBubblesLesson);
}

// Taps are turned off before the wait rather than after it, so the cards are already locked when
// the room opens later. The cue belongs to the frame of TutorialRoutine, which outlives this
// routine because it awaits it.
Routine TutorialCoreStep_1::WaitBoonRoom(Cue& boonRoom) {
    _battleMediator->DisableBoonViewInteraction();
    co_await WaitSimpleBoonRoom(boonRoom);
}

Routine TutorialCoreStep_3::TutorialRoutine() {
    co_await PrepareBattle();
    UpdateGameAspectRooms();
    co_await NextFrame();
    co_await ShowTutorialMediator();

    co_await WaitBattleRoom();
    // Passes two boon rooms, each followed by a battle. These waits make a new cue each time, so
    // an entry counts only if it happens while the script is waiting for it.
    for (int room = 0; room < 2; ++room) {
        co_await WaitBoonRoom();
        co_await WaitBattleRoom();
    }
    // Raised after the two counted rooms and before the wait for the third, so that the hub
    // already holds the names when that room opens.
    OnSetSelectedBoons(GameConst::TutorialBoon1, GameConst::TutorialBoon2);
    co_await WaitBoonRoom();
    co_await WaitPlayerCastShieldSpell();

    // The battle before it is not waited for: one who took the shield's card may be in it already.
    co_await WaitBoonRoom();
    SendTutorialEvent("EndRoomAfterShield");
    co_await WaitPlayerSelectBoon(UniqueBoonHint);
    SendTutorialEvent("SaveRoomUniqueCard");
    // The step counts as done from here on, although the script continues. A player who leaves
    // before the rage warning does not get the shield lesson again, nor the warning.
    OnComplete(*this);
    RestoreGameAspectRooms();

    co_await WaitBoonRoom();
    SendTutorialEvent("EndRoomAfterSaveRoomUniqueCard");
    // The warning belongs to the third battle room entered after that boon room.
    for (int room = 0; room < 3; ++room) co_await WaitBattleRoom();
    SendTutorialEvent("ShowRageEnemy");
    co_await ShowText(RageHint, 7s);
}

void TutorialCoreStep_3::UpdateGameAspectRooms() {
    UpdateGameAspectRoom(ShieldLesson);
}

Routine TutorialCoreStep_3::WaitPlayerCastShieldSpell() {
    return TeachSpell(ShieldLesson);
}

Routine TutorialCoreStep_5::TutorialRoutine() {
    co_await PrepareBattle();
    if (!_battleMediator->PeriodicHealPlank()) {
        // The lesson is put off until the player owns its spell.
        _battleMediator->ShowSpellBook();
        _settingsMediator->ShowOpenSettingsButton();
        // Returns without OnComplete, so the step stays unmarked and the hub picks it again when a
        // later battle starts.
        co_return;
    }
    co_await NextFrame();
    MakeSpawnerDebug();
    co_await WaitBattleRoom();
    co_await NextFrame();
    RemoveDebugFromSpawner();
    _battleMediator->ShowSpellBook();
    co_await ShowTutorialMediator();

    co_await WaitPlayerOpenSpellBook();
    co_await WaitPlayerSelectSpell();
    co_await WaitPlayerCastHeal();
    co_await Delay(0.75s);
    MakeEnemyAttack(0.75s);
    co_await ShowText(HealedHint, 5s);
    _settingsMediator->ShowOpenSettingsButton();
    OnComplete(*this);
}

Routine TutorialCoreStep_5::WaitPlayerOpenSpellBook() {
    Spotlight(_battleMediator->SpellBookButton().Button().TargetImage());
    co_await WaitFor<OpenSpellBook>();
    SendTutorialEvent("SpellBookButton");
    EndSpotlight();
}

Routine TutorialCoreStep_5::WaitPlayerSelectSpell() {
    // The book lays no recipe over runes that have been entered.
    RollBackRunes();
    // Relies on the check at the start of TutorialRoutine, which ends the script when there is no
    // such plank.
    Spotlight(_battleMediator->PeriodicHealPlank()->SelectSpellButton().Button().TargetImage());
    co_await WaitFor<PlayerSelectSpell>();
    co_await Delay(0.1s);
    SendTutorialEvent("SpellBookActivateHeal");
    EndSpotlight();
}

Routine TutorialCoreStep_5::WaitPlayerCastHeal() {
    // A second tap on the spell's row may have landed on the pad beneath it.
    RollBackRunes();
    _tutorialMediator->ShowUpperText(RepeatHint);
    _messenger.Pub(InputLock{.Locked = false});
    // The list needs at least two runes, since indexes 0 and 1 are read directly. WaitPlayerCast
    // gets the last one: with two runes that is runes[1] again, with three it is runes[2]. Any
    // rune after the second has no press wait of its own here.
    const auto& runes = GameConst::HealLessonRunes;
    co_await WaitPlayerPressRune(runes[0]);
    SendTutorialEvent("SpellBookWaterRuneFirst");
    co_await WaitPlayerPressRune(runes[1]);
    SendTutorialEvent("SpellBookWaterRuneSecond");
    co_await WaitPlayerCast(runes.back());
    SendTutorialEvent("SpellBookMainButton");
    _tutorialMediator->HideText();
}

Routine TutorialCoreStep_6::TutorialRoutine() {
    co_await NextFrame();
    co_await ShowTutorialMediator();
    _tutorialMediator->KeepClearOfSettingsButton();
    // Counts only battle rooms entered after the tutorial window has been shown; the hint comes up
    // in the third.
    for (int room = 0; room < 3; ++room) co_await WaitBattleRoom();
    SendTutorialEvent("ShowResist");
    co_await ShowText(ResistHint, 7s);
    OnComplete(*this);
}

}  // namespace game
