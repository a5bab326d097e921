/*
 * Checks the services around the battle's world: the rune pad with its mana and choice of spell,
 * the developer's tools, and the preview of spells. A test calls a service, steps the engine and
 * compares the answer with the world's own values and the messages sent. Changes of mana take
 * effect only when the world runs, while a matched spell is sent within the call itself. The
 * preview has an order of its own: Prewarm, then casts published while Tick is called for each
 * frame, then Clear.
 */
#include "engine/scene/scenes.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/battle/cheat_service.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/battle/preview/dummy_game_play_service.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/views/projectiles/projectile_views.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/spell_counter.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(RuneRecords, ARuneThatWasNeverSetHasNoDamageAndCannotBePricedOrResisted) {
    // Reading damage that was not set is allowed and gives 0; adding a bonus to it, or asking for
    // a price or a resist, throws.
    EXPECT_EQ(RunesDamage().Get(ElementType::Fire), 0);
    EXPECT_THROW(RunesDamage().AddBonus(ElementType::Fire, 1), std::out_of_range);
    EXPECT_THAT([] { RunesManacost().Get(ElementType::Fire); }, ThrowsMessage<std::out_of_range>(HasSubstr("Fire")));

    RunesResists resists;
    resists.Set(ElementType::Fire, 0.5f);
    // A second Set does not replace the first, so the resist stays at 0.5.
    resists.Set(ElementType::Fire, 0.9f);
    EXPECT_EQ(resists.Get(ElementType::Fire), 0.5f);
    EXPECT_THROW(resists.Get(ElementType::Water), std::out_of_range);
}

class RunePadService : public BattleTest {
protected:
    SpellService& Spells() { return Get<SpellService>(); }
};

TEST_F(RunePadService, RunesArePaidForAndRefundedInTheNextRunAtTheirCurrentCost) {
    Fight();
    EXPECT_EQ(Spells().ManaPool(), 20) << "the starting mana was announced";
    EXPECT_EQ(Spells().SpellLength(), _data.PlayerDto.MaxSpellLength);
    std::vector<float> shown;
    Spells().OnChangeManaCost.Add(&Rig(), [&](const Mana& mana) { shown.push_back(mana.Value); });
    // Raises the price of Water from 4 to 17 before the refund, which must use the new price.
    World().RunesManacost.Get(Mage()).Add(Water, 13);

    Spells().AddMana(Fire);
    Spells().SubtractMana(Water);
    Spells().SubtractMana(Fire);
    Spells().AddMana(Water);
    EXPECT_THAT(shown, IsEmpty());
    Step();
    // The four requests are worked off in order within one run: 20 + 4 is held at 20, then 20 - 17
    // = 3, 3 - 4 = -1 and -1 + 17 = 16. The pool may pass below zero on the way.
    EXPECT_THAT(shown, ElementsAre(20, 3, -1, 16));
    Step();
    EXPECT_EQ(Spells().ManaPool(), 16);
}

TEST_F(RunePadService, ManaComesBackUpToItsMaximumButNotDuringAStun) {
    Fight();
    // One mana a frame, so an uncapped first step would reach 10.75.
    MageMana() = {9.75f, 10, FrameRate};
    Step(5);
    EXPECT_EQ(Spells().ManaPool(), 10);

    // The stun lasts 64 runs and the 7 below fall within it. Without it, the 4 mana paid would be
    // back after 4 frames.
    World().RequestStun(Mage(), 1);
    Step(2);
    Spells().SubtractMana(Fire);
    Step(5);
    EXPECT_EQ(Spells().ManaPool(), 6);
}

// However fast mana comes back, and from wherever, the pool holds its maximum and no more, and never says more.
TEST_F(RunePadService, NoWayOfRegainingManaFillsThePoolPastItsMaximum) {
    // Way names the row in a failure, and Regain runs once the pool has been set to 18 of 20.
    struct Case {
        const char* Way;
        float RegenPerSec;
        std::function<void()> Regain;
    };
    // The functions are only stored here. They need the mage and the enemy, which exist after
    // Fight.
    const Case cases[] = {
        {"a flow that fills the pool many times in a frame", 1'000'000, [] {}},
        {"a flow quickened twice by boons", 2.5f,
         [this] {
             // 2.5 * 50 * 50 = 6250 a second, or nearly 98 in one frame.
             for (int i = 0; i < 2; ++i) Publish(BoonMessage{{{BoonType::IncreaseManaRegen, 50}}});
         }},
        {"runes refunded", 0, [this] { Spells().AddMana(Water); }},
        {"the refund of runes that spell nothing", 0,
         [this] { Spells().ConstructSpell(_data.Spell(SpellId::FireBall).Recipe(), {}); }},
        // Last, as it ends the battle.
        {"a dying enemy's drop", 0,
         [this] {
             // Far more than the pool can hold. The two seconds give the drop time to reach the
             // mage.
             World().Enemies.Get(EnemyAt(0)).DropManaAmount = 1000;
             Hit(EnemyAt(0), 1000);
             Run(2);
         }},
    };
    Fight();
    // Water now costs 104, so its refund alone would lift 18 to 122.
    World().RunesManacost.Get(Mage()).Add(Water, 100);
    std::vector<float> shown;
    Spells().OnChangeManaCost.Add(&Rig(), [&](const Mana& mana) { shown.push_back(mana.Value); });
    for (const Case& way : cases) {
        SCOPED_TRACE(way.Way);
        // Sets the regeneration as well, so nothing of the case before carries over.
        MageMana() = {18, 20, way.RegenPerSec};
        shown.clear();
        way.Regain();
        Step(3);
        EXPECT_EQ(Spells().ManaPool(), 20);
        // Would also pass if nothing had been shown, which is why the pool is checked by itself.
        EXPECT_THAT(shown, testing::Each(testing::Le(20)));
    }
}

TEST_F(RunePadService, ARuneShowsItsDamageWithHalvesGoingToTheEvenNumber) {
    Fight();
    RunesDamage& runes = World().RunesDamage.Get(Mage());
    runes.SpellValueBonus = 0.5f;
    runes.Set(Fire, 5);
    runes.Set(Water, 3);
    // 5 * 1.5 = 7.5 goes up to 8, while 3 * 1.5 = 4.5 goes down to 4. Rounding halves upwards
    // would show 5.
    EXPECT_EQ(Spells().GetRuneDamage(Fire), 8);
    EXPECT_EQ(Spells().GetRuneDamage(Water), 4);
}

TEST_F(RunePadService, RunesThatSpellNothingLockThePadForAFrameAndRefundThreeMana) {
    Fight();
    const auto& locks = Rig().Listen<InputLock>();
    const auto& casts = Rig().Listen<SpellMessage>();
    // Emptied so that the refund can be read off directly at the end.
    MageMana().Value = 0;
    // An empty list of runes is no attempt at a spell and does not even lock the pad.
    Spells().ConstructSpell({}, {});
    EXPECT_THAT(locks, IsEmpty());

    // The recipe is right but the spell is not owned, and wild magic is off in this fixture by
    // default, so nothing can be cast.
    Spells().ConstructSpell(_data.Spell(SpellId::FireBall).Recipe(), {});
    EXPECT_THAT(locks, ElementsAre(FieldsAre(true)));
    Step(2);
    EXPECT_THAT(locks, ElementsAre(FieldsAre(true), FieldsAre(false)));
    EXPECT_THAT(casts, IsEmpty()) << "the fireball is not owned";
    EXPECT_EQ(MageMana().Value, 3);
}

TEST_F(RunePadService, TheFirstOwnedRecipeThatMatchesExactlyIsCastAndAnythingElseIsWildMagic) {
    _wildMagic = true;
    _data.PlayerDto.SpellLengthMultipliers = {1.1f, 1.2f};
    // With one recipe for every spell, only ownership and order decide between them. The None in
    // the middle is skipped, so Fire and Water alone match it.
    for (SpellDTO& spell : _data.SpellsList) spell.ElementsRecipe = {Fire, ElementType::None, Water};
    Fight();
    const auto& casts = Rig().Listen<SpellMessage>();
    int runeLists = 0;
    Spells().OnUpdateElementList.Add(&Rig(), [&](const auto&) { ++runeLists; });
    Get<CurrencyService>().AddResource(CurrencyType::WaterFallRecipe, 99);
    Get<CurrencyService>().AddResource(CurrencyType::FireBallRecipe, 99);
    // One update for each recipe that became owned, not one for each of the 99 pieces.
    EXPECT_EQ(runeLists, 2);
    const auto cast = [&](std::vector<ElementType> runes) {
        Spells().ConstructSpell(std::move(runes), {});
        // The message is there without a step, as the cast is sent during the call. With no
        // message at all, at throws instead of reading past the list.
        return casts.at(casts.size() - 1);
    };

    EXPECT_EQ(cast({Fire, Water}).Id, SpellId::WaterFall);
    Spells().RemoveSpell(Get<StaticData>().GameDTO().Spell(SpellId::WaterFall));
    EXPECT_EQ(cast({Fire, Water}).Id, SpellId::FireBall);

    const struct {
        std::vector<ElementType> Runes;
        ElementType Main;
        float Multiplier;
    } wild[] = {{{Fire}, Fire, 1.1f}, {{Water, Fire}, ElementType::None, 1.2f}, {{Fire, Water, Water}, Water, 1.5f}};
    for (const auto& row : wild) {
        const SpellMessage message = cast(row.Runes);
        EXPECT_EQ(message.Name, "Wild Magick");
        EXPECT_EQ(message.MainElement, row.Main);
        EXPECT_THAT(message.Stats, ElementsAre(testing::Pair(3000090, row.Multiplier)));
    }
}

TEST_F(RunePadService, ACastFliesItsRunesToTheMageWithoutLeavingThePadLocked) {
    _wildMagic = true;
    Fight();
    const auto& locks = Rig().Listen<InputLock>();
    int flights = 0;
    Get<FlyItemService>().OnFlyFinished.Add(&Rig(), [&] { ++flights; });
    // Both runes start from the same slot, and each still makes a flight of its own.
    auto& slot = _engine.Make<MagicSpellCounterView>("Widgets/RuneSlot");
    Spells().ConstructSpell({Fire, Air}, {slot, slot});
    // Locked and released within the call, unlike runes that spell nothing, which keep the pad
    // locked until the world has run.
    EXPECT_THAT(locks, ElementsAre(FieldsAre(true), FieldsAre(false)));
    Run(0.5f);
    EXPECT_EQ(flights, 2);
}

using DeveloperTools = BattleTest;

TEST_F(DeveloperTools, OutsideABattleTheFacadeSaysSoAndTheCheatsDoNothing) {
    // Used before the battle and after it: the facade throws, while the cheat has to return
    // quietly.
    const auto expectNoBattle = [&] {
        EXPECT_THAT([&] { Get<DebugAspect>().KillAllEnemies(); },
                    ThrowsMessage<std::logic_error>(HasSubstr("No battle is running")));
        EXPECT_THROW(Get<DebugAspect>().SetPlayerCastSpell(SpellId::FireBall), std::logic_error);
        Get<CheatService>().HideCharactersBar();
    };
    const int subscriptions = Get<Messenger>().CallbacksCount();
    expectNoBattle();
    Rig().Start();
    RunsUntil([&] { return Get<DebugAspect>().EnemySpawned(); });
    const EnemyBase& enemy = *_engine.Use<engine::Scenes>().FindComponent<EnemyBase>();
    Get<CheatService>().HideCharactersBar();
    EXPECT_TRUE(enemy.IsCheatHideBar());
    // Shown again before leaving, so that a cheat which still reached this enemy afterwards would
    // set the flag and be noticed.
    Get<CheatService>().ShowCharactersBar();

    Rig().Leave();
    expectNoBattle();
    EXPECT_FALSE(enemy.IsCheatHideBar());
    EXPECT_EQ(Get<Messenger>().CallbacksCount(), subscriptions) << "the battle left a listener behind";
}

TEST_F(DeveloperTools, KillingEveryoneLeavesTheRoomOpenAndAChosenEnemyComesWithoutAWalk) {
    Fight({Foe, Foe});
    auto& debug = Get<DebugAspect>();
    debug.KillAllEnemies();
    Run(3);
    EXPECT_FALSE(debug.EnemySpawned());
    // Emptying the room this way does not count as clearing it, or the mage would have gone on to
    // the second room.
    EXPECT_EQ(RoomIndex(), 0);

    debug.SpawnEnemyById(EnemyId::Skaven1, 1, true);
    // Idle after 2 runs, which leaves no time for a walk to its place.
    EXPECT_EQ(RunsUntil([&] { return debug.EnemySpawned(); }), 2);
    const Entity enemy = EnemyAt(0);
    EXPECT_EQ(World().Enemies.Get(enemy).Id, EnemyId::Skaven1);
    EXPECT_EQ(StateOf(enemy), StateType::Idle);

    debug.SetEnemyCastSimpleSpell(EnemyId::Skaven1);
    Run(3);
    // One blow of 12 from 200. It comes from the request above and not from a reload.
    EXPECT_EQ(debug.GetPlayerHealth(), 188);
    EXPECT_EQ(StateOf(enemy), StateType::Idle) << "a passive enemy does not reload";
}

TEST_F(DeveloperTools, ADebugCastCarriesItsFirstLevel) {
    _data.PlayerDto.SpellLengthMultipliers = {2};
    SpellDTO& fireball = *std::ranges::find(_data.SpellsList, SpellId::FireBall, &SpellDTO::Id);
    // Replaces the shipped figures with a single factor of 3, and must be done before Fight makes
    // the services.
    fireball.Stats = {{ActionType::MakeDamage, StatType::DamageMultiplier, 3}};
    Fight();
    Get<DebugAspect>().SetPlayerCastSpell(Fire);
    Get<DebugAspect>().SetPlayerCastSpell(SpellId::FireBall);
    Get<DebugAspect>().SetPlayerCastSpell(SpellId::FakeSpell_1);
    Run(5);
    // The lone Fire rune deals 10 * 2 = 20 and the fireball 60. The third cast takes nothing from
    // this enemy.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 1000 - 20 - 60);
}

TEST_F(DeveloperTools, HealthIsShownOnRequestAndManaIsSetInSilence) {
    Fight();
    // Listening starts after Fight, so the messages of the start are not counted.
    const auto& bars = Rig().Listen<HealthDisplayMessage>();
    const auto& mana = Rig().Listen<Mana>();
    Get<DebugAspect>().SetPlayerHealth(5, true);
    // More than the maximum of 20, and kept as it is: the tool sets the value without the cap that
    // regained mana obeys.
    Get<DebugAspect>().SetPlayerMana(50);
    Step();
    EXPECT_THAT(bars, ElementsAre(FieldsAre(5, 200)));
    EXPECT_THAT(mana, IsEmpty());
    EXPECT_EQ(Get<DebugAspect>().GetPlayerMana(), 50);

    Publish(LooseGame{});
    Step();
    // After the loss there is no mage to ask, and the answer is 0 instead of an exception.
    EXPECT_EQ(Get<DebugAspect>().GetPlayerHealth(), 0);
}

class SpellPreview : public BattleTest {
protected:
    DummyGamePlayService& Preview() { return Get<DummyGamePlayService>(); }
    // Runs a task to its end by stepping the engine. One that hangs makes RunsUntil throw after a
    // minute.
    void Await(engine::Task<> task) {
        const engine::TaskHandle handle = _engine.Use<engine::Scheduler>().Start(Rig(), std::move(task));
        RunsUntil([&] { return !handle.IsRunning(); });
    }
    void Show(const SpellMessage& cast) {
        Publish(cast);
        // Four seconds, or 256 frames. The preview does not run by itself here, so Tick is called
        // before each step.
        for (int i = 0; i < 4 * FrameRate; ++i) {
            Preview().Tick();
            Step();
        }
    }
};

TEST_F(SpellPreview, TheTargetOutlivesEveryBlowAndEachOpeningStartsAfresh) {
    for (int opening = 0; opening < 2; ++opening) {
        Await(Preview().Prewarm());
        EXPECT_NE(Preview().GetDummyCamera(), nullptr);
        // In the second round this shows that Prewarm resets the value, since Clear leaves the 4
        // of the first round standing.
        EXPECT_EQ(Preview().GetCurrentSpellValue(), 0);
        Show(Bolt(5000));
        // Two figures for the same action: 4 is the damage and 1.5 the duration in seconds.
        Show(MakeCast({{ActionType::PeriodicDamage, StatType::PeriodicDamage, 4},
                       {ActionType::PeriodicDamage, StatType::Duration, 1.5f}},
                      {Fire}, SpellId::PoisonSpell));
        EXPECT_EQ(Preview().GetCurrentSpellValue(), 4);
        EXPECT_EQ(Preview().GetCurrentSpellDuration(), 1.5f);
        engine::Object& target = _engine.Use<engine::Scenes>().FindComponent<EnemyBase>()->GetObject();
        // 1000 - 4: the poison shows on the gauge, while the blow of 5000 has been made good.
        EXPECT_EQ(target.Find("Gauge/Label")->GetComponent<engine::Text>().GetText(), "996");

        Await(Preview().Clear());
        EXPECT_EQ(Preview().GetDummyCamera(), nullptr);
        // Published after Clear, so it is not taken up and the value stays 4 instead of becoming
        // 1.
        Show(Bolt(1));
        EXPECT_EQ(Preview().GetCurrentSpellValue(), 4);
    }
}

TEST_F(SpellPreview, ShowsEveryShippedSpellAndLeavesNothingOnStage) {
    Await(Preview().Prewarm());
    const engine::Object& stage = *_engine.Use<engine::Scenes>().FindScene("DummyScene");
    for (const SpellDTO& spell : _data.SpellsList) {
        // A spell without a recipe has no runes to build a cast from and is passed over.
        if (!spell.Recipe().empty()) Show(MakeSpellMessage(spell, spell.Recipe()));
    }
    // A last plain cast, whose four seconds also give whatever is still in flight the time to
    // land.
    Show(Bolt(1));
    EXPECT_EQ(stage.FindInChildren<ProjectileBase>(), nullptr);
}

TEST_F(SpellPreview, EndsWhenAnotherSceneReplacesItsOwn) {
    Await(Preview().Prewarm());
    // Starting the battle replaces the preview's scene without a call to Clear. The cast that
    // follows must find the preview closed, so the value stays 0.
    Rig().Start();
    Show(Bolt(1));
    EXPECT_EQ(Preview().GetCurrentSpellValue(), 0);
}

}  // namespace
}  // namespace game
