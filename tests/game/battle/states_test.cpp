/*
 * Each test plays a battle one run at a time and compares what the mage or the enemies do with
 * exact counts of runs. MageStates and EnemyStates are aliases of one fixture class, so their
 * tests share its helpers and differ only in the suite name they are reported under. A test first
 * edits the data, then calls Fight or Start, then publishes spells, requests states or deals hits,
 * and lets runs pass with Step, Run or RunsUntil. The order matters because a request shows its
 * effect only in later runs, and many tests check exactly which one.
 */
#include "engine/animation/skeleton.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/battle/debug_aspect.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/views/characters/enemy_views.hpp"

namespace game {
namespace {

using enum StateType;
using testing::ElementsAre;
using testing::FieldsAre;
using MageStates = BattleTest;
using EnemyStates = BattleTest;

TEST_F(MageStates, ACastIsSeenStartedReleasedAndFinishedEachInItsOwnRun) {
    Fight();
    Publish(Bolt(30));
    Step();
    EXPECT_EQ(StateOf(Mage()), StartAttack);
    // After one run the state already reads StartAttack while the component is still absent. It
    // takes the next Step before the attack timers can be read.
    EXPECT_FALSE(World().StartAttack.Has(Mage()));

    Step();
    const AttackTimers timers = World().AttackTimers.Get(Mage());
    EXPECT_FLOAT_EQ(timers.BeforeHit + timers.AfterHit, 0.5f);
    // RunsUntil returns the number of runs it took. A timer that ends partway through a run is
    // noticed only when that run is over, hence the rounding up.
    EXPECT_EQ(RunsUntil(Mage(), MakeAttack), std::ceil(timers.BeforeHit / Frame));
    EXPECT_TRUE(World().ProjectilesIt.IsEmpty());

    Step();
    EXPECT_GT(World().Projectiles.Get(World().ProjectilesIt.First()).Transition, 0);
    EXPECT_EQ(RunsUntil(Mage(), Idle), std::ceil(timers.AfterHit / Frame));
    Land();
    EXPECT_EQ(HealthOf(EnemyAt(0)), 970);
}

TEST_F(MageStates, AHitReleasesEveryWaitingCastAndALaterOneWaitsForTheNextAttack) {
    Fight();
    SpellMessage slow = Bolt(2);
    slow.CastTime = 2;
    Publish(Bolt(1));
    Publish(slow);
    Step(2);
    Publish(Bolt(4));
    // The cast time of 2 marks the second message. Of the two casts waiting, the later one is
    // therefore the current one, and the third has not replaced it before a run has passed.
    EXPECT_EQ(World().CurrentCastSpell.Get(Mage()).CastTime, 2);

    RunsUntil([&] { return World().MakeAttack.Has(Mage()); });
    EXPECT_EQ(TimesPlayed("hero_spell_attack"), 3);
    Publish(Bolt(8));
    Run(3);
    // The damages are powers of two, so the sum tells which bolts landed: 7 is 1 + 2 + 4. The bolt
    // of 8, published after the release, stays out even though three seconds pass.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 1000 - 7);

    SpellMessage plain = Bolt(16);
    plain.Id = SpellId::Default;
    Publish(plain);
    Run(2);
    // The plain attack brings out the waiting bolt as well: 7 + 8 + 16 = 31.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 1000 - 31);
    EXPECT_EQ(TimesPlayed("hero_default_attack"), 1);
}

TEST_F(MageStates, ACastMadeWhileWalkingIsLost) {
    Start({BattleRoom({Foe})});
    RunsUntil(Mage(), Move);
    // Counted before publishing, so that a cast which left even one entity behind would show.
    const size_t entities = World().EntityCount();
    Publish(Bolt(30));
    EXPECT_EQ(World().EntityCount(), entities);
    Step();
    EXPECT_EQ(StateOf(Mage()), Move);
}

TEST_F(MageStates, AStunOutranksOtherRequestsAndTheAttackGoesOnWhereItStopped) {
    Fight();
    Publish(Bolt(30));
    Step(5);
    // Both requests are made between the same two runs, with Idle first, so the stun has to win by
    // rank.
    World().RequestState(Mage(), Idle);
    World().RequestStun(Mage(), 1);
    Step(2);
    const float left = World().StartAttack.Get(Mage()).Timer;

    World().RequestStun(Mage(), 9);
    EXPECT_EQ(RunsUntil(Mage(), StartAttack), FrameRate) << "a second stun neither extends the first nor replaces it";
    // Compared exactly, without the tolerance of EXPECT_FLOAT_EQ, because a stunned attack must
    // not lose even one run from its timer.
    EXPECT_EQ(World().StartAttack.Get(Mage()).Timer, left);
}

TEST_F(MageStates, ACastBreaksAStunWhoseTimerTheNextStunContinues) {
    Fight();
    World().RequestStun(Mage(), 1);
    Step(2 + FrameRate / 2);
    Publish(Bolt(30));
    EXPECT_EQ(RunsUntil(Mage(), StartAttack), 1);

    RunsUntil(Mage(), Idle);
    World().RequestStun(Mage(), 9);
    Step();
    // Half of the first stun's second was used up before the cast broke it. The new request for 9
    // seconds only resumes the other half, less the one run stepped just above.
    EXPECT_EQ(RunsUntil(Mage(), Idle), FrameRate / 2 - 1);
}

TEST_F(MageStates, AnAutoAttackWaitsForAnEnemyAndBeforeTheFirstCastReleasesNothing) {
    _data.PlayerDto.AutoAttackAnimationTime = 0.75f;
    Start({BattleRoom({EnemyId::Ent})}, /*autoAttack=*/true);
    EXPECT_EQ(StateOf(Mage()), Reload);
    // The count below starts when the boss appears, so it measures his entrance of four seconds
    // and not the time before it.
    RunsUntil([&] { return !World().EnemyStatesIt.IsEmpty(); });
    EXPECT_EQ(RunsUntil(Mage(), StartAttack), 4 * FrameRate) << "the boss's entrance outlasts the reload";

    RunsUntil(Mage(), Idle);
    EXPECT_EQ(World().AttackTimers.Get(Mage()).FullDuration, 0.75f);
    EXPECT_TRUE(World().InteractionTransfer.Entities().empty());
    EXPECT_EQ(TimesPlayed("hero_default_attack"), 0);
}

TEST_F(MageStates, HeKeepsBreathingWhileHeWaitsForAnEnemy) {
    Start({{.RoomType = RoomType::Boon}});
    RunsUntil(Mage(), Reload);
    Run(3);
    const auto& body = World().ViewOf(Mage()).Transform().Find("Body")->GetComponent<engine::Skeleton>();
    EXPECT_EQ(body.Current()->Action->Name, "idle");
    // An animation started anew in each run would show an elapsed time close to zero here,
    // although its name would still be right.
    EXPECT_NEAR(body.Current()->Elapsed, 3, 0.1);
}

TEST_F(MageStates, AChannelLastsTheFlightTimeAndForgetsItsCast) {
    Fight();
    // The cast is put on the mage by hand and the state requested directly, so no message takes
    // part. The FlyTime of 0.5 is what makes the channel last FrameRate / 2 runs.
    World().CurrentCastSpell.Add(Mage(), {.FlyTime = 0.5f, .Id = SpellId::ChannelFireStorm});
    World().RequestState(Mage(), ChannelSpell);
    Step(2);
    EXPECT_EQ(RunsUntil(Mage(), Idle), FrameRate / 2);
    EXPECT_FALSE(World().CurrentCastSpell.Has(Mage()));
}

TEST_F(MageStates, DeathIsFinalAndLosesTheBattleOnceTheMageHasFaded) {
    Fight();
    const Entity mage = Mage();
    const engine::Ref view = World().CharacterViews.Get(mage).View;
    // The mage starts a fight with 200 health, so plain subtraction leaves him half a point, and
    // he is still expected to die.
    Hit(mage, 199.5f);
    EXPECT_EQ(RunsUntil([&] { return World().Death.Has(mage); }), 3);
    EXPECT_EQ(TimesPlayed("death"), 1);

    Publish(Bolt(30));
    EXPECT_EQ(RunsUntil([&] { return Rig().Result().has_value(); }), std::ceil(3.4 * FrameRate));
    EXPECT_FALSE(Rig().Result()->Win);
    EXPECT_EQ(StateOf(mage), Dead);
    // The reference was taken while he lived and turns false once the view is destroyed, which
    // shows that the body is gone by the time the result is known.
    EXPECT_FALSE(view);
}

TEST_F(EnemyStates, EveryEnemyEntersInItsOwnWayAndEndsUpInItsPlace) {
    std::vector<RoomDTO> rooms;
    // One room for each enemy, in the order of the list, so that the loop below meets them in the
    // same order.
    for (const EnemyDTO& enemy : _data.EnemyList) rooms.push_back(BattleRoom({enemy.Id}));
    Start(rooms);
    const auto& bossBar = Rig().Listen<BossHealth>();
    const Level& level = *Get<LevelService>().GetLastSpawnedLevel();

    for (const EnemyDTO& dto : _data.EnemyList) {
        SCOPED_TRACE(engine::EnumName(dto.Id));
        const size_t bars = bossBar.size();
        RunsUntil([&] { return !World().EnemyStatesIt.IsEmpty(); });
        const Entity enemy = EnemyAt(0);
        const SpawnType kind = World().ViewOf(enemy).SpawnType();
        const engine::Object& body = World().ViewOf(enemy).Transform();
        const bool jumps = kind == SpawnType::Jump || kind == SpawnType::JumpAndRotate;
        // An enemy that is still entering has a state but does not yet count among the living
        // ones.
        EXPECT_TRUE(World().AliveEnemiesIt.IsEmpty());
        EXPECT_EQ(glm::distance(body.Position(), level.GroundSpawns.back()->Position()) < 0.001f, jumps);
        EXPECT_EQ(body.LocalScale().x == 0, kind == SpawnType::FromZero);
        EXPECT_EQ(bossBar.size() - bars, size_t(kind == SpawnType::BossSpecial));

        const float time = float(RunsUntil(enemy, Reload)) * Frame;
        const float expected = kind == SpawnType::BossSpecial ? 4 : kind == SpawnType::None ? 0 : 0.525f;
        // The tolerance makes one check fit the ordinary entrances, which may take from 0.45 to
        // 0.6 seconds, give or take one run.
        EXPECT_NEAR(time, expected, 0.075f + Frame);
        const engine::Object& model =
            _engine.Use<engine::Scenes>().Inspect(_engine.Assets.GetEnemyView(dto.Id)).GetObject();
        EXPECT_LT(glm::distance(body.LocalPosition(), model.LocalPosition()), 0.001f);
        // A quaternion and its negative are the same rotation, so a w of 1 or -1 both mean that
        // the body stands unrotated.
        EXPECT_NEAR(std::abs(body.Rotation().w), 1, 0.001f);
        EXPECT_EQ(body.LocalScale(), model.LocalScale());

        Hit(enemy, 1000);
        // The next enemy's room opens only after this one is cleared, and the wait at the top of
        // the loop must not find the old enemy again.
        RunsUntil([&] { return !World().Contains(enemy); });
    }
}

TEST_F(EnemyStates, RageFillsWithEachAttackAndThenStrikesAtOnceAndHarder) {
    EnemyData(Foe).AttackCooldown = 2;
    EnemyData(Foe).MaxRage = 3;
    EnemyData(Foe).RagePerHit = 1;
    Fight();
    World().EnemiesGlobalAffixes.Get(Mage()).RageGainMultiplier = 1.5f;

    // Each blow brings 1 * 1.5 rage, so two blows fill the 3 and the third deals 12 * 3 = 36. The
    // raging blow also skips the cooldown of 2 seconds, which turns a wait of 3 seconds into 1. A
    // zero leaves the time of the first blow unchecked.
    for (const auto& [damage, seconds] : {std::pair{12, 0}, {12, 3}, {36, 1}, {12, 3}, {12, 3}, {36, 1}}) {
        const float before = HealthOf(Mage());
        const int runs = RunsUntil([&] { return HealthOf(Mage()) < before; });
        EXPECT_EQ(before - HealthOf(Mage()), damage);
        if (seconds > 0) {
            EXPECT_NEAR(runs, seconds * FrameRate, 5);
        }
    }
    EXPECT_EQ(TimesPlayed("hit_hero"), 6);
    EXPECT_EQ(_engine.Host().PlayedHaptics().size(), 2u) << "only the raging blows are felt";
}

TEST_F(EnemyStates, AStunInTheLastRunOfAnAttackDoesNotBringASecondBlow) {
    Fight();
    const Entity enemy = EnemyAt(0);
    Provoke(enemy);
    // With no more than one Frame left, the attack would end in the very run that takes in the
    // stun.
    RunsUntil([&] { return World().MakeAttack.Get(enemy).Timer <= Frame; });
    World().RequestStun(enemy, 1);
    EXPECT_EQ(RunsUntil(enemy, Disable), 1);
    Run(3);
    EXPECT_EQ(StateOf(enemy), Reload);
    EXPECT_EQ(HealthOf(Mage()), 200 - 12);
}

TEST_F(EnemyStates, TheFirstMushroomsThrowSkulls) {
    Fight({EnemyId::Mushroom1, EnemyId::Mushroom1_EarthRes, Foe});
    std::vector<SpellId> thrown;
    for (const Entity enemy : World().AliveEnemiesIt) {
        Provoke(enemy);
        thrown.push_back(World().InteractionTransfer.Get(World().ProjectilesIt.First()).SpellId);
        // The skull has to land before the next enemy throws, since the loop reads the first
        // projectile in the world.
        Land();
    }
    EXPECT_THAT(thrown, ElementsAre(SpellId::SkullBolt, SpellId::SkullBolt, SpellId::Default));
}

TEST_F(EnemyStates, ASlowDownAddsToAnEnemysTimesButMultipliesTheMages) {
    EnemyData(Foe).AttackCooldown = 10;
    Fight();
    const Entity enemy = EnemyAt(0);
    for (const Entity target : {enemy, Mage()}) {
        const Entity transfer = World().NewTransfer({.Target = target});
        World().SlowDownAttack.Add(transfer, {0.5f, 5});
        World().DurationCurse.Add(transfer, {0.25f, 5});
        World().InteractionTriggers.Add(transfer);
    }
    Publish(Bolt(1));
    Provoke(enemy);
    EXPECT_FLOAT_EQ(World().AttackTimers.Get(Mage()).FullDuration, 0.25f);
    EXPECT_FLOAT_EQ(World().AttackTimers.Get(enemy).BeforeHit + World().AttackTimers.Get(enemy).AfterHit, 1.75f);
    RunsUntil([&] { return World().ReloadAttack.Has(enemy); });
    // The two shares are added before they are applied: 10 * (1 + 0.5 + 0.25) = 17.5. Applied one
    // after the other they would give 10 * 1.5 * 1.25 = 18.75.
    EXPECT_EQ(World().ReloadAttack.Get(enemy).Timer, 17.5f);
}

TEST_F(EnemyStates, AnInvisibleMageIsNotAttacked) {
    Fight();
    World().Invisible.Add(Mage(), {2});
    World().RequestState(EnemyAt(0), StartAttack);
    // The request is held back rather than dropped: it goes through one run after the 2 seconds of
    // invisibility.
    EXPECT_EQ(RunsUntil([&] { return World().StartAttack.Has(EnemyAt(0)); }), 2 * FrameRate + 1);
}

TEST_F(EnemyStates, ADeathPaysAtOnceDropsManaOnArrivalAndClearsTheRoomWithTheLastBody) {
    Fight({Foe, Foe});
    MageMana().Value = 0;
    World().EnemiesGlobalAffixes.Get(Mage()).ManaDropMultiplier = 1.5f;
    const Entity first = EnemyAt(0);
    const engine::Ref view = World().CharacterViews.Get(first).View;
    Hit(first, 1000);
    Step(3);
    EXPECT_EQ(Get<CurrencyService>().GetResourceCount(CurrencyType::Soft), 7);
    EXPECT_EQ(MageMana().Value, 0);
    EXPECT_EQ(RunsUntil([&] { return !view; }), std::ceil(0.85 * FrameRate));
    Run(1);
    // The mana comes in after the body has vanished, while the money was there within three runs
    // of the hit.
    EXPECT_EQ(MageMana().Value, 7.5f);
    EXPECT_EQ(RoomIndex(), 0);

    Hit(EnemyAt(0), 1000);
    RunsUntil([&] { return World().EnemyStatesIt.IsEmpty(); });
    EXPECT_EQ(RunsUntil([&] { return RoomIndex() == 1; }), 1);
    EXPECT_EQ(World().InBattleResources.Get(Mage()).Soft, 14);
}

TEST_F(EnemyStates, ManaStillInTheAirWhenTheBattleEndsGoesToNobody) {
    _data.PlayerDto.StartMana = 0;
    Fight();
    Hit(EnemyAt(0), 1000);
    Step(3);
    Rig().Start();
    // Longer than the 0.85 seconds of fading and the second of flight that the test above allows,
    // so mana that was still coming would have arrived.
    Run(2);
    EXPECT_EQ(MageMana().Value, 0);
}

TEST_F(EnemyStates, AThiefTakesWhatItCanGivesItBackIfKilledAndOtherwiseRunsAway) {
    _data.PlayerDto.MoneyStealAmount = 5;
    Fight({Foe, Foe});
    auto& wallet = Get<CurrencyService>();
    wallet.AddResource(CurrencyType::Soft, 8);
    const Entity caught = EnemyAt(0);
    const Entity lucky = EnemyAt(1);
    for (const Entity thief : {caught, lucky}) {
        World().MoneySteal.Add(thief, {.HitMax = thief == lucky ? 1 : 2});
        Hit(Mage(), 1, SpellId::Default, thief);
    }
    Step();
    EXPECT_THAT(World().MoneySteal.Get(caught), FieldsAre(1, 2, 5));
    // The first thief took 5 of the 8 coins. The 3 that are left do not cover a theft of 5, so the
    // second takes nothing, yet its only permitted hit is spent.
    EXPECT_THAT(World().MoneySteal.Get(lucky), FieldsAre(1, 1, 0));

    Hit(caught, 1000);
    EXPECT_EQ(RunsUntil(lucky, RunAway), 1);
    RunsUntil([&] { return RoomIndex() == 1; });
    // The stolen 5 return to the 3 that were left, and the kill pays 7. The thief that ran away
    // pays nothing.
    EXPECT_EQ(wallet.GetResourceCount(CurrencyType::Soft), 8 + 7);
}

TEST_F(EnemyStates, HealthComesBackUntilItIsFull) {
    Fight();
    HealthOf(EnemyAt(0)) = 900;
    World().HealthRegen.Add(EnemyAt(0), {64});
    Run(1);
    EXPECT_EQ(HealthOf(EnemyAt(0)), 964);
    Run(1);
    // Another 64 would make 1028, so the last gain is cut off at full health.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 1000);
}

TEST_F(EnemyStates, AForcedSpellIsCastAfterTheNextFreshReloadAndWithoutDataIsAPlainAttack) {
    EnemyData(Foe).AttackCooldown = 2;
    Fight();
    World().SpellsList.Get(EnemyAt(0)).Spells = {{SpellId::FireBall, {{ActionType::MakeDamage, StatType::Damage, 25}}}};
    const auto nextBlow = [&] {
        const float before = HealthOf(Mage());
        RunsUntil([&] { return HealthOf(Mage()) < before; });
        // Waiting for the reload ends each call at the same point of the attack cycle, so the next
        // call measures exactly one blow.
        RunsUntil(EnemyAt(0), Reload);
        Step();
        return before - HealthOf(Mage());
    };

    // FireBall is in the enemy's list with a damage of 25. StoneStun is not, so its forced cast
    // deals the plain 12.
    for (const auto& [spell, damage] : {std::pair{SpellId::FireBall, 25}, {SpellId::StoneStun, 12}}) {
        Get<DebugAspect>().SetEnemyCastSpell(Foe, spell);
        EXPECT_EQ(StateOf(EnemyAt(0)), StartAttack);
        EXPECT_EQ(nextBlow(), 12);
        EXPECT_EQ(nextBlow(), 12) << "the reload that was interrupted goes on, and selects nothing";
        EXPECT_EQ(nextBlow(), damage);
        EXPECT_EQ(nextBlow(), 12);
    }
}

TEST_F(EnemyStates, AStreakOfAttacksIsAnsweredByTheEnemiesThatCan) {
    _data.SpellsList.push_back({.Id = SpellId::MirrorSpell,
                                .AvailableType = AvailableType::Enemy,
                                .TargetType = TargetType::Self,
                                .ActionTypes = {ActionType::Mirror}});
    Fight({Foe, Foe});
    const auto& answers = Rig().Listen<SpellViewStruct>();
    const Entity healer = EnemyAt(0);
    World().HealAllyOnTrigger.Add(healer);
    World().MirrorSelfOnTrigger.Add(healer);
    World().MirrorSelfOnTrigger.Add(EnemyAt(1));
    // Only the healer gets spells. The other enemy has a mirror trigger but no MirrorSpell to
    // answer with, which the last check relies on.
    World().SpellsList.Get(healer).Spells = {
        {SpellId::MassHealing, {{ActionType::PeriodicHealing, StatType::Amount, 6}}}, {SpellId::MirrorSpell}};
    const auto heals = [&] { return std::ranges::count(answers, 6.f, &SpellViewStruct::Value); };

    Release(Bolt(1));
    Release(MakeCast({{ActionType::Stun, StatType::Duration, 1}}));
    Release(Bolt(1));
    EXPECT_EQ(heals(), 0) << "the stun broke the streak";
    Release(Bolt(1));
    EXPECT_EQ(heals(), 2) << "one for each enemy";
    EXPECT_TRUE(World().MirrorIt.IsEmpty());
    // The second attack in a row brought the healing, and the third brings the mirror without
    // healing again.
    Release(Bolt(1));
    EXPECT_EQ(heals(), 2);
    EXPECT_THAT(World().MirrorIt.ToVector(), ElementsAre(healer));
}

TEST_F(EnemyStates, EachDeathEnragesTheSurvivorInARunOfItsOwn) {
    Fight({Foe, Foe, Foe});
    const Entity survivor = EnemyAt(2);
    World().RageOnTrigger.Add(survivor, {2, 0.5f});
    Hit(EnemyAt(0), 1000);
    Hit(EnemyAt(1), 1000);
    Step(4);
    // Both deaths happen together, yet only one has been answered so far: 12 * 2 = 24. The second
    // doubles it again to 48 some runs later.
    EXPECT_EQ(World().Damages.Get(survivor).Value, 24);
    Step(9);
    EXPECT_EQ(World().Damages.Get(survivor).Value, 48);
    EXPECT_EQ(World().AttackTimers.Get(survivor).Reload, 900);
}

}  // namespace
}  // namespace game
