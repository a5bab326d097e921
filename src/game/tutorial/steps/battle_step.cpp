/*
 * Gives tutorial steps the means to direct a running battle: edit its rooms, tame or wake its
 * enemies, and wait for runes, casts and cards. Init must supply the aspect and the level, and
 * PrepareBattle the two windows, before the helpers that use them. TeachSpell ties the waits and
 * the practice targets together: it asks for each rune and then the cast, clears up, and ends the
 * room if the player is still in it. Edited rooms and the hidden settings button would outlast the
 * step, so Dispose puts them back.
 */
#include "game/tutorial/steps/battle_step.hpp"

#include <array>

#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/framework/mediator_factory.hpp"
#include "game/windows/settings/setting_mediator.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Delay;
using engine::Routine;

constexpr DebugTag HarmlessEnemy{.EnemyId = GameConst::LessonEnemy, .PosIndex = 2, .IsPassive = true};
constexpr float PracticeTargetHealth = 1000;
constexpr std::array RuneStepNames{"FirstRune", "SecondRune", "ThirdRune"};

}  // namespace

BattleStep::BattleStep(std::string stepKeyName, const StepServices& services)
    : TutorialStep(std::move(stepKeyName), services),
      _assetProvider(services.Assets),
      _currencyService(services.Currency),
      _staticData(services.StaticData) {}

void BattleStep::Init(GameAspect& gameAspect, Level& level) {
    _aspect = gameAspect;
    _level = level;
}

void BattleStep::Dispose() {
    TutorialStep::Dispose();
    // This also works for a step that never got far: an empty list restores nothing, and the
    // mediator is unset until PrepareBattle has fetched it.
    RestoreGameAspectRooms();
    if (_settingsMediator) _settingsMediator->ShowOpenSettingsButton();
}

Routine BattleStep::PrepareBattle() {
    _battleMediator = co_await _mediatorFactory.Get<BattleMediator>(DoOnGet::None);
    _settingsMediator = co_await _mediatorFactory.Get<SettingMediator>(DoOnGet::None);
    _battleMediator->HideSpellBook();
    _settingsMediator->HideOpenSettingsButton();
}

void BattleStep::UpdateGameAspectRoom(const SpellLesson& lesson) {
    const LevelDTO& level = *_aspect->LevelRoomsDatas.Get(_aspect->RoomsEntity()).LevelDto;
    RoomDTO& room = _staticData.EditRoom(level, lesson.Room);
    room.RoomType = RoomType::SpellBoon;
    room.SpellId = lesson.Spell;
    // Kept so that the change, made in place, can be undone; the room must stay where it is until
    // then.
    _editedRooms.push_back(&room);
}

void BattleStep::RestoreGameAspectRooms() {
    // The list is emptied first, so a second call, such as the one in Dispose, changes nothing.
    for (RoomDTO* room : std::exchange(_editedRooms, {})) {
        room->RoomType = RoomType::Boon;
        room->SpellId = SpellId::Default;
    }
}

int BattleStep::RoomIndex() const {
    return _aspect->LevelRoomsDatas.Get(_aspect->RoomsEntity()).RoomIndex;
}

void BattleStep::MakeSpawnerDebug() {
    _aspect->DebugTags.GetOrAdd(_aspect->RoomsEntity()) = HarmlessEnemy;
}

void BattleStep::RemoveDebugFromSpawner() {
    _aspect->DebugTags.TryDel(_aspect->RoomsEntity());
}

void BattleStep::MakeEnemyAttack(engine::Seconds reload) {
    for (const Entity enemy : _aspect->EnemyStatesIt) {
        StateType& state = _aspect->CurrentStates.Get(enemy).State;
        // Woken, a dying enemy could be neither hit nor removed.
        if (state == StateType::Dead) continue;
        _aspect->IsPassive.TryDel(enemy);
        state = StateType::Reload;
        _aspect->ReloadAttack.GetOrAdd(enemy).Timer = reload.count();
    }
}

void BattleStep::RollBackRunes() {
    while (EnteredRuneCount() > 0) _battleMediator->RollBackLastElement();
}

Routine BattleStep::WaitPlayerPressRune(ElementType rune) {
    Cue press;
    press.Listen<PlayerPressRune>(_messenger);
    press.Listen<PlayerCastSpell>(_messenger);
    Spotlight(_battleMediator->Rune(rune).ImageView());

    // The pad also reports the presses that it refuses for want of mana.
    const int before = EnteredRuneCount();
    // On a full pad no further rune can change the count, so the first press or cast is enough.
    // Otherwise, with 1 rune entered and room for 3, a refused press leaves 1 and the wait goes
    // on, while an accepted one makes it 2 and ends it.
    const bool isFull = before >= _aspect->SpellLength.Get(_aspect->PlayerEntity()).Value;
    do {
        co_await press.Wait();
    } while (EnteredRuneCount() == before && !isFull);
    EndSpotlight();
}

Routine BattleStep::WaitPlayerCast(ElementType lastRune) {
    while (EnteredRuneCount() == 0) co_await WaitPlayerPressRune(lastRune);
    Spotlight(_battleMediator->ActivateSpellButton().Button().TargetImage());
    co_await WaitFor<PlayerCastSpell>();
    EndSpotlight();
}

Routine BattleStep::WaitPlayerSelectBoon(std::string hint) {
    _battleMediator->EnableBoonViewInteraction();
    _tutorialMediator->ShowUpperText(hint);
    co_await WaitFor<CloseBoonWindow>();
    _tutorialMediator->HideText();
}

// The lesson is taken by value so that it lives on in the coroutine across the waits. Its runes
// are only a span, whose elements the caller must keep alive.
Routine BattleStep::TeachSpell(SpellLesson lesson) {
    // Remembered now, because the player may be in another room by the time of the check below.
    const int room = RoomIndex();
    SpawnSpellDummy(lesson.PracticeTargets);
    _battleMediator->HideBoonBg();
    co_await Delay(0.2s);

    RollBackRunes();
    _tutorialMediator->ShowUpperText(lesson.Text);
    _currencyService.AddResource(lesson.Recipe, GameConst::LessonRecipes, /*autoSave=*/true, {}, /*fly=*/true);
    _messenger.Pub(InputLock{.Locked = false});
    // A lesson needs one to three runes: at throws for a fourth name, and back below needs a last
    // rune. With the name "Fire", the second rune sends "FireSecondRune".
    for (size_t i = 0; i < lesson.Runes.size(); ++i) {
        co_await WaitPlayerPressRune(lesson.Runes[i]);
        SendTutorialEvent(lesson.Name + RuneStepNames.at(i));
    }
    co_await WaitPlayerCast(lesson.Runes.back());
    SendTutorialEvent(lesson.Name + "MainButton");
    _tutorialMediator->HideText();

    // A player who took the card has walked on, and may be in a fight by now.
    const bool isStillThere = IsBoonRoomOpen(room);
    // When the player has gone, input stays open and no window is closed; the same answer decides
    // below whether to end the room.
    if (isStillThere) {
        _messenger.Pub(InputLock{.Locked = true});
        _messenger.Pub(CloseBoonWindow{});
    }
    co_await Delay(GameConst::SpellLessonWait);

    DestroySpellDummy();
    if (isStillThere) _aspect->NewEntityWith(_aspect->PlayerBoons);
    _battleMediator->EnableBoonViewInteraction();
    _battleMediator->ReturnBoonBg();
}

int BattleStep::EnteredRuneCount() const {
    return int(_battleMediator->EnteredRunes().size());
}

bool BattleStep::IsBoonRoomOpen(int room) const {
    return RoomIndex() == room && !_aspect->BoonRoomIt.IsEmpty();
}

void BattleStep::SpawnSpellDummy(int count) {
    const EnemyDTO& dto = _staticData.GameDTO().Enemy(GameConst::PracticeEnemy);
    const auto& places = _level->EnemyPositions;
    for (int i = 0; i < count; ++i) {
        // Places are filled from the last one backwards: with 5 places and 2 targets, indexes 4
        // and 3. There must be no more targets than places, or the index wraps below zero and at
        // throws.
        EnemyBase& view = _level->Use<engine::Scenes>().Instantiate(_assetProvider.GetEnemyView(dto.Id),
                                                                    *places.at(places.size() - 1 - i));
        view.SetDisplayOrder(i);
        view.SetResistImage(_assetProvider.GetRuneResistSprites(dto.RuneResists));
        view.SetHealth(PracticeTargetHealth, PracticeTargetHealth, SpellId::Default);

        // View and entity are separate and both are given the health; DestroySpellDummy has to
        // remove both.
        const Entity target = _aspect->NewEntityWith(_aspect->SpellDummies, {.Id = dto.Id, .Reward = 1});
        _aspect->CharacterViews.Add(target, {view});
        _aspect->Health.Add(target, {.Value = PracticeTargetHealth, .MaxValue = PracticeTargetHealth});
        _aspect->RunesResists.Add(target).Init({});
        _aspect->RunesWeakness.Add(target).Init({});
    }
}

void BattleStep::DestroySpellDummy() {
    for (const Entity target : _aspect->SpellDummiesIt) {
        // The view goes first, as it is found through the entity.
        _aspect->ViewOf(target).Transform().Destroy();
        _aspect->DelEntity(target);
    }
}

}  // namespace game
