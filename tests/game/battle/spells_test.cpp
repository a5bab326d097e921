/*
 * Tests single rules of a battle with hand-made spells, following a cast along its way: whom it
 * aims at and how strong it is, how its projectile flies and lands, and what its effects then do
 * to a character. Most tests build a message with MakeCast or Bolt, let Release put it in flight,
 * inspect the projectile while it exists, and call Land to let it arrive. Timing is checked by
 * counting the frames that RunsUntil needs. The expected numbers build on a mage with 200 health
 * and enemies with 1000.
 */
#include "engine/scene/scenes.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/battle/spell_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/views/projectiles/projectile_views.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Action = ActionType;

class Casting : public BattleTest {
protected:
    // Whom the spell's transfers are bound for, in order.
    std::vector<Entity> TargetsOf(const SpellMessage& cast) {
        // The targets have to be read between Release and Land, while the projectiles that carry
        // them exist. Landing them also keeps them out of the next call's list.
        Release(cast);
        std::vector<Entity> targets;
        for (const Entity flight : World().ProjectilesIt)
            targets.push_back(World().InteractionTransfer.Get(flight).Target);
        Land();
        return targets;
    }

    // Measures along the x axis from the mage, so the distance given is exactly the one the aiming
    // has to compare.
    void Place(Entity character, float distance) {
        World().ViewOf(character).Transform().SetPosition(PositionOf(Mage()) + engine::Vec3(distance, 0, 0));
    }
};

TEST_F(Casting, AimsAtTheNearestAndAmongEqualsAtEnemiesBeforeDummies) {
    Fight({Foe, Foe, Foe});
    const Entity dummy = World().NewEntityWith(World().SpellDummies);
    World().CharacterViews.Add(dummy, {_engine.Make<EnemyBase>("Characters/Enemies/BaseEnemy")});
    World().ViewOf(dummy).Init(EnemyId::BaseEnemy);
    World().Health.Add(dummy, {1000, 1000});
    Place(EnemyAt(0), 5);
    Place(EnemyAt(1), 3);
    Place(dummy, 3);
    // Copying the position makes the distances equal to the last bit, so the order of these three
    // rests on the rule for ties alone.
    World().ViewOf(EnemyAt(2)).Transform().SetPosition(PositionOf(EnemyAt(1)));
    World().ViewOf(dummy).Transform().SetPosition(PositionOf(EnemyAt(1)));

    SpellMessage cast = Bolt(1);
    // Even a count of zero aims at one target, and a count above the four candidates takes each of
    // them once.
    cast.TargetsNumber = 0;
    EXPECT_THAT(TargetsOf(cast), ElementsAre(EnemyAt(1)));
    cast.TargetsNumber = 9;
    EXPECT_THAT(TargetsOf(cast), ElementsAre(EnemyAt(1), EnemyAt(2), dummy, EnemyAt(0)));
    // The dummy was hit by the second cast only, for 1 point.
    EXPECT_EQ(HealthOf(dummy), 999);
    // One enemy from the first cast and three from the second.
    EXPECT_EQ(TimesPlayed("hit_enemy"), 4) << "the dummy is hit in silence";

    for (const TargetType harmless : {TargetType::None, TargetType::Self, TargetType::Ally}) {
        cast.TargetType = harmless;
        EXPECT_THAT(TargetsOf(cast), IsEmpty());
        EXPECT_EQ(HealthOf(Mage()), 200);
    }
}

TEST_F(Casting, StrengthComesFromTheRunesTheTargetsCoefficientsAndTheMagesBonuses) {
    EnemyData(Foe).RuneWeakness = {{Fire, 0.5f}, {Air, 0.5f}};
    EnemyData(Foe).RuneResists = {{Water, 2}, {Air, 0.25f}};
    Fight();
    // Runes start at 10, which Air keeps here. A spell adds up its runes, applies weakness and
    // resistance of its main element, rounds up, then multiplies by its own figure and by the
    // bonuses. The weak row is (4 + 4 + 2) * 1.5 * 1.5 * 1.1 = 24.75. For Air, 10 * (1 + 0.5 -
    // 0.25) = 12.5 becomes 13, and the bonuses add up to 1 + 0.1 + 0.4 = 1.5.
    RunesDamage& runes = World().RunesDamage.Get(Mage());
    runes.Set(Fire, 4);
    runes.Set(Water, 2);
    runes.SetBonus(Air, 0.4f);
    runes.SpellValueBonus = 0.1f;

    // Resistance of 2 would make the second row negative, so it ends at 0. One Fire and one Water
    // leave no main element, so neither coefficient counts. The flat figure ignores the resistance
    // to Water and takes just the spell bonus: 20 * 1.1 = 22.
    const ActionStat byRunes{Action::MakeDamage, StatType::DamageMultiplier, 1.5f};
    const struct {
        const char* Name;
        ActionStat Figure;
        std::vector<ElementType> Runes;
        float Damage;
        bool Resist, Weak;
    } cases[] = {
        {"weak", byRunes, {Fire, Fire, Water}, 24.75f, false, true},
        {"more than resistant", byRunes, {Water, Fire, Water}, 0, true, false},
        {"both, rounded up, with a rune bonus", byRunes, {Air}, 13 * 1.5f * 1.5f, true, true},
        {"no main element", byRunes, {Fire, Water}, 6 * 1.5f * 1.1f, false, false},
        {"flat", {Action::MakeDamage, StatType::Damage, 20}, {Water}, 22, false, false},
    };
    for (const auto& row : cases) {
        Release(MakeCast({row.Figure}, row.Runes));
        // Read from the projectile before it lands, so the strength is checked apart from what the
        // enemy's health makes of it.
        EXPECT_THAT(World().MakeDamage.Get(World().ProjectilesIt.First()),
                    FieldsAre(false, testing::FloatEq(row.Damage), row.Resist, row.Weak))
            << row.Name;
        Land();
    }
}

// Cuts of spell strength add up across boons; once they take more than the whole, a spell does nothing, and a heal or
// a shield never turns into harm.
TEST_F(Casting, CutsOfStrengthPastTheWholeLeaveSpellsAtNothing) {
    Fight();
    auto& figures = Rig().Listen<SpellViewStruct>();
    const SpellMessage cast = MakeCast({{Action::MakeDamage, StatType::Damage, 20},
                                        {Action::TemporaryHealth, StatType::Amount, 20},
                                        {Action::PeriodicHealing, StatType::Amount, 20}});
    // The steps build on one another, so their order matters. The sum goes 1 - 0.5 = 0.5, then 0.5
    // - 0.9 = -0.4, which counts as 0, then -0.4 + 1 = 0.6. The last step gives 6 and not 10
    // because the sum itself keeps its negative value.
    const struct {
        const char* Then;
        BoonMessage Boon;
        float Rune, Strength;
    } steps[] = {
        {"half cut", {{{BoonType::DecreaseSpellDamage, 0.5f}}}, 5, 10},
        {"cut twice more, past the whole",
         {{{BoonType::DecreaseSpellDamage, 0.45f}, {BoonType::DecreaseSpellDamage, 0.45f}}},
         0,
         0},
        {"the rune's own bonus lifts it back above nothing",
         {{{BoonType::RandomRuneDamageIncrease, 1}}, nullptr, {.AddDamageBonus = Fire}},
         6,
         12},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Then);
        Publish(step.Boon);
        EXPECT_EQ(Get<SpellService>().GetRuneDamage(Fire), step.Rune);
        figures.clear();
        Release(cast);
        // One matcher serves the damage, the shield and the heal, since the three start from the
        // same 20.
        const auto strength = FieldsAre(testing::FloatEq(step.Strength), testing::_);
        EXPECT_THAT(figures, ElementsAre(strength, strength, strength));
        EXPECT_THAT(World().MakeDamage.Get(World().ProjectilesIt.First()),
                    FieldsAre(false, testing::FloatEq(step.Strength), false, false));
        Land();
    }
}

TEST_F(Casting, ThePreviewIsToldTheFiguresThatDescribeASpell) {
    Fight();
    auto& figures = Rig().Listen<SpellViewStruct>();
    const std::vector<ActionStat> everything{{Action::MakeDamage, StatType::Damage, 5},
                                             {Action::MakeDamage, StatType::Duration, 4},
                                             {Action::PeriodicDamage, StatType::PeriodicDamage, 2},
                                             {Action::Stun, StatType::Duration, 1}};
    // Hands over the figures announced by this cast and empties the list, so the next cast is
    // judged by its own.
    const auto announced = [&](SpellId id) {
        Release(MakeCast(everything, {Fire}, id));
        return std::exchange(figures, {});
    };
    // The burn above states no duration, so the player's default stands in for it.
    const auto burn = FieldsAre(2, _data.PlayerDto.DefaultDuration);
    // The same four figures are announced differently by spell: the fireball tells its damage
    // alone, the stone also its burn and stun, and the storm its damage together with its
    // duration, but no stun.
    EXPECT_THAT(announced(SpellId::FireBall), ElementsAre(FieldsAre(5, 0)));
    EXPECT_THAT(announced(SpellId::StoneStun), ElementsAre(FieldsAre(5, 0), burn, FieldsAre(0, 1)));
    EXPECT_THAT(announced(SpellId::ChannelFireStorm), ElementsAre(FieldsAre(5, 4), burn));
}

TEST_F(Casting, AFaultySpellFailsOnceAndTheBattleGoesOn) {
    Fight();
    const size_t entities = World().EntityCount();
    World().CastPlayerSpell(Bolt(1), 2);
    // Several more frames, in which a faulty cast that was tried again would report its error
    // again.
    Step(5);
    // This cast gives its damage action a duration but no strength, so it fails for want of a
    // figure, not of a level.
    Release(MakeCast({{Action::MakeDamage, StatType::Duration, 1}}));
    Run(3);
    EXPECT_EQ(World().EntityCount(), entities) << "nothing half made stays behind";
    EXPECT_THAT(_engine.TakeErrors(),
                ElementsAre("FireBall has no level 2", "FireBall states no DamageMultiplier for MakeDamage"));
}

class Flights : public BattleTest {
protected:
    // Needs a projectile in flight. The tests fetch it anew each time, since the reference is of
    // no use once the projectile has landed.
    Projectile& Flight() { return World().Projectiles.Get(World().ProjectilesIt.First()); }
    Level& Scene() { return *Get<LevelService>().GetLastSpawnedLevel(); }
};

TEST_F(Flights, AProjectileFollowsItsTargetAndLandsInTheRunAfterItsLastMove) {
    Fight();
    const Entity enemy = EnemyAt(0);
    engine::Object& aim = World().ViewOf(enemy).TakeDamagePoint();
    // The pace is in seconds per unit, and the target is 6 units away: 6 * 0.1 = 0.6. A pace of
    // zero falls back to 0.15, which gives 0.9.
    for (const auto& [pace, seconds] : {std::pair{0.1f, 0.6f}, {0.f, 0.9f}}) {
        aim.SetPosition(PositionOf(Mage()) + engine::Vec3(6, 0, 0));
        SpellMessage cast = Bolt(11);
        cast.FlyTime = pace;
        Release(cast);
        const engine::Ref view = Flight().View;
        const float health = HealthOf(enemy);
        // The target moves after the release. The projectile must end up at the new place, yet the
        // flight still takes the time set by the first 6 units.
        aim.SetPosition(aim.Position() + engine::Vec3(0, 6, 0));

        // The added one is the frame that Release has already run.
        EXPECT_EQ(1 + RunsUntil([&] { return Flight().Transition >= 1; }), std::ceil(seconds / Frame));
        EXPECT_LT(glm::distance(view->GetObject().Position(), aim.Position()), 0.25f);
        EXPECT_GT((view->GetObject().Rotation() * engine::Vec3(1, 0, 0)).y, 0.1f) << "it points the way it flies";
        // Arriving and hurting are separate: the last move completes the flight, and the damage
        // follows in the next frame.
        EXPECT_EQ(HealthOf(enemy), health);
        Step();
        EXPECT_EQ(HealthOf(enemy), health - 11);
        EXPECT_THAT(Numbers(), ElementsAre("-11"));
        // The old view and number have to go before the second pass, which expects to see a single
        // "-11".
        RunsUntil([&] { return !view && Numbers().empty(); });
    }
}

TEST_F(Flights, AMeteorFallsFromTheFarthestPointOfTheSkyOntoTheGround) {
    Fight();
    engine::Object& ground = World().ViewOf(EnemyAt(0)).GroundPoint();
    Scene().SkySpawns.clear();
    // The farthest point is neither the first nor the last, so picking by position in the list
    // would not pass.
    for (const float height : {10.f, 12.f, 11.f}) {
        Scene().SkySpawns.push_back(Scene().GetObject().AddChild("Sky"));
        Scene().SkySpawns.back()->SetPosition(ground.Position() + engine::Vec3(0, height, 0));
    }
    SpellMessage cast = Bolt(1);
    cast.Id = SpellId::ChannelMeteorite;
    cast.FlyTime = 0.005f;
    Release(cast);
    EXPECT_EQ(Flight().Target.Get(), &ground);
    // The fall is timed from the highest point, 12 * 0.15 = 1.8 seconds. The pace of 0.005 in the
    // message would have made it 0.06.
    EXPECT_NEAR(Flight().Duration, 12 * 0.15f, 1e-4);
}

TEST_F(Flights, AFlightNeverLandsOnceItsTargetOrItsSenderIsGone) {
    EnemyData(Foe).AttackFlyTime = 1;
    Fight({Foe, Foe});
    const size_t entities = World().EntityCount();
    SpellMessage cast = Bolt(1);
    cast.FlyTime = 1;
    Release(cast);
    const engine::Ref view = Flight().View;
    // Taken from the transfer, so the test need not know which of the two enemies is the nearest.
    const Entity enemy = World().InteractionTransfer.Get(World().ProjectilesIt.First()).Target;
    // The enemy's own attack is sent off before it dies. Now one flight is losing its target and
    // the other its sender, and neither may do harm.
    Provoke(enemy);
    Hit(enemy, 1000);
    Run(10);
    EXPECT_FALSE(view);
    EXPECT_EQ(HealthOf(Mage()), 200);
    // With the dead enemy gone, EnemyAt(0) is the survivor, and the spell has not switched over to
    // it.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 1000);
    EXPECT_EQ(World().EntityCount(), entities - 1);
}

TEST_F(Flights, ABombHurtsItsTargetOnArrivalAndEveryoneWhenTheFuseEnds) {
    Fight({Foe, Foe});
    Release(MakeCast({{Action::Bomb, StatType::Damage, 50},
                      {Action::Bomb, StatType::Duration, 1.5f},
                      {Action::MakeDamage, StatType::Damage, 5}},
                     {Fire}, SpellId::BombSpell));
    // The bomb flies to a point of the scene, not to the enemy that its direct hit is meant for.
    EXPECT_EQ(Flight().Target, Scene().AoeDamageTarget);
    Land();
    EXPECT_EQ(HealthOf(EnemyAt(0)), 995);
    // The fuse starts on landing. The blast takes 50 from both, so the enemy already hit for 5
    // ends at 945.
    EXPECT_EQ(RunsUntil([&] { return HealthOf(EnemyAt(1)) == 950; }), 1.5 * FrameRate);
    EXPECT_EQ(HealthOf(EnemyAt(0)), 945);
}

TEST_F(Flights, ABombWhoseTargetIsGoneStillGoesOffAndLeavesNothingBehind) {
    Fight({Foe, Foe});
    const size_t entities = World().EntityCount();
    SpellMessage bomb = MakeCast({{Action::Bomb, StatType::Damage, 50}, {Action::Stun, StatType::Duration, 1}}, {Fire},
                                 SpellId::BombSpell);
    bomb.FlyTime = 0.5f;
    Release(bomb);
    // Kills the target while the bomb is still in the air. Unlike a plain bolt, the bomb goes on
    // and takes 50 from the survivor.
    Hit(World().InteractionTransfer.Get(World().ProjectilesIt.First()).Target, 1000);
    Run(10);
    EXPECT_EQ(HealthOf(EnemyAt(0)), 950);
    EXPECT_EQ(World().EntityCount(), entities - 1);
}

TEST_F(Flights, TheStormPassesThreeTimesAndHitsOnlyWhoIsNear) {
    Fight({Foe, Foe});
    const engine::Vec3 middle = PositionOf(EnemyAt(0));
    // The storm's line is laid right through the first enemy, while the second stands 2.1 units
    // off it, just out of reach.
    Scene().EnemyLineStart->SetPosition(middle - engine::Vec3(5, 0, 0));
    Scene().EnemyLineEnd->SetPosition(middle + engine::Vec3(5, 0, 0));
    World().ViewOf(EnemyAt(1)).Transform().SetPosition(middle + engine::Vec3(0, 2.1f, 0));
    Release(MakeCast({{Action::MakeDamage, StatType::Damage, 1},
                      {Action::MakeDamage, StatType::Duration, 3},
                      {Action::Stun, StatType::Duration, 0.5f}},
                     {Fire}, SpellId::ChannelFireStorm));

    int stuns = 0;
    StateType last{};
    const int runs = RunsUntil([&] {
        // Counts the moments at which a stun begins, not the frames it lasts: exchange yields the
        // state of the previous check and stores the current one, which the right side then reads.
        // Three passes in 3 seconds leave a second for each, so a stun of 0.5 is over before the
        // next.
        stuns += std::exchange(last, StateOf(EnemyAt(0))) != StateType::Disable && last == StateType::Disable;
        return World().FireStormIt.IsEmpty();
    });
    EXPECT_NEAR(runs, 3 * FrameRate, 1);
    EXPECT_EQ(stuns, 3);
    // Each of the three passes strikes twice for 1 point.
    EXPECT_EQ(HealthOf(EnemyAt(0)), 1000 - 3 * 2);
    EXPECT_EQ(HealthOf(EnemyAt(1)), 1000);
}

using Effects = BattleTest;

TEST_F(Effects, DamageIsRoundedUpAfterArmourAndKillsBelowOne) {
    Fight();
    const Entity enemy = EnemyAt(0);
    // Steps one frame so that the hit takes effect, then returns the newest number on show.
    const auto take = [&](float damage) {
        Hit(enemy, damage);
        Step();
        return Numbers().back();
    };
    EXPECT_EQ(take(10.2f), "-11");
    // Piercing and armour add up: 30 * (1 + 0.5 - 0.2) = 39. The piercing is gone by the next hit,
    // which leaves 30 * 0.8 = 24, and the armour by the one after. With the first 11 that makes
    // 104 in total.
    World().ArmorPearce.Add(enemy, {0.5f, Frame * 2});
    World().ArmorBuff.Add(enemy, {0.2f, Frame * 3});
    EXPECT_EQ(take(30), "-39");
    EXPECT_EQ(take(30), "-24") << "the piercing has run out";
    EXPECT_EQ(take(30), "-30");
    EXPECT_EQ(HealthOf(enemy), 1000 - 104);

    // The hit leaves 0.5, which is less than one point of health and so counts as dead.
    HealthOf(enemy) = 20.5f;
    take(20);
    EXPECT_EQ(RunsUntil(enemy, StateType::Dead), 1);
    // A hit on the dead still shows its number but takes the health no lower than 0.
    EXPECT_EQ(take(20), "-20");
    EXPECT_EQ(HealthOf(enemy), 0);
    RunsUntil([&] { return World().DamageDisplayIt.IsEmpty(); });
}

TEST_F(Effects, OneNumberARunShowsTheWholeHealOrElseTheLastHit) {
    Fight({EnemyId::Ent});
    const auto& bossBar = Rig().Listen<BossHealth>();
    const Entity boss = EnemyAt(0);
    HealthOf(boss) = 990;
    // Just 10 points are missing, yet the number shows the whole 50.
    World().DealHeal({.Target = boss}, {50});
    Step();
    Hit(boss, 3);
    Hit(boss, 4);
    // Queued after the two hits but applied before them: the boss is still full at that point, so
    // the heal adds nothing, and 1000 - 3 - 4 leaves the 993 on the bar.
    World().DealHeal({.Target = boss}, {50});
    Step();
    EXPECT_THAT(Numbers(), ElementsAre("+50", "-4"));
    EXPECT_THAT(bossBar, ElementsAre(FieldsAre(1000, 1000), FieldsAre(993, 1000)));
    EXPECT_EQ(RunsUntil([&] { return Numbers().empty(); }), std::ceil(0.75 * 0.9 * FrameRate));
}

TEST_F(Effects, ABurnTicksAfterEachIntervalAndASecondReplacesIt) {
    Fight();
    const auto burn = [&](float damage) {
        Release(MakeCast({{Action::PeriodicDamage, StatType::PeriodicDamage, damage},
                          {Action::PeriodicDamage, StatType::Duration, 3},
                          {Action::PeriodicDamage, StatType::TickTime, 1}}));
        Land();
    };
    burn(100);
    // The first tick comes a full interval after landing, not on arrival.
    EXPECT_EQ(RunsUntil([&] { return HealthOf(EnemyAt(0)) == 900; }), FrameRate);
    burn(5);
    // The new burn runs its own 3 seconds and ticks three times for 5: 900 - 15 = 885. A tick of
    // the old burn would have taken another 100.
    EXPECT_EQ(RunsUntil([&] { return !World().Poison.Has(EnemyAt(0)); }), 3 * FrameRate);
    EXPECT_EQ(HealthOf(EnemyAt(0)), 885) << "the tick in the last run counts";
}

TEST_F(Effects, TemporaryHealthTakesHitsFirstAndTheDamageReturnEndsWithIt) {
    Fight();
    const Entity enemy = EnemyAt(0);
    SpellMessage barrier = MakeCast({{Action::TemporaryHealth, StatType::Amount, 10},
                                     {Action::TemporaryHealth, StatType::Duration, 1},
                                     {Action::DamageReturn, StatType::Duration, 9}});
    barrier.TargetType = TargetType::Self;
    Release(barrier);
    // The barrier of 10 absorbs this hit fully. No health is lost, so no number appears.
    Hit(Mage(), 4);
    Step();
    EXPECT_EQ(World().TemporaryHealth.Get(Mage()).Amount, 6);
    EXPECT_THAT(Numbers(), IsEmpty());

    Hit(Mage(), 15, SpellId::Default, enemy);
    Step();
    // The 6 points left of the barrier absorb part of the 15, and the other 9 come off the mage's
    // 200.
    EXPECT_EQ(HealthOf(Mage()), 191);
    EXPECT_EQ(HealthOf(enemy), 985) << "the whole blow comes back in the same run";
    // The return was cast for 9 seconds but goes one frame after the barrier is used up.
    EXPECT_EQ(RunsUntil([&] { return World().DamageReturnIt.IsEmpty(); }), 1);

    Release(barrier);
    // This time nothing hits the barrier, and both effects end when its one second is over. The
    // frame run by Release is counted in.
    EXPECT_EQ(1 + RunsUntil([&] { return World().DamageReturnIt.IsEmpty(); }), FrameRate);
    EXPECT_TRUE(World().TemporaryHealthIt.IsEmpty());
}

TEST_F(Effects, AMirrorSendsOnePlainAttackBackAndCausesNoDamageReturn) {
    Fight({EnemyId::Mushroom1});
    const Entity enemy = EnemyAt(0);
    SpellMessage mirror =
        MakeCast({{Action::Mirror, StatType::Duration, 9}, {Action::DamageReturn, StatType::Duration, 9}});
    mirror.TargetType = TargetType::Self;
    Release(mirror);
    Release(mirror);
    Hit(Mage(), 5, SpellId::FireBall);
    Step();
    // A fireball is no plain attack: it hurts the mage and uses up neither of the two stacked
    // mirrors.
    EXPECT_EQ(World().Mirror.Get(Mage()).Stack, 2);

    Provoke(enemy);
    RunsUntil([&] { return World().MirrorIt.IsEmpty(); });
    // The mirror is spent as soon as it turns the attack around. The enemy is hurt later, once the
    // attack has flown back.
    EXPECT_EQ(HealthOf(enemy), 1000);
    Land();
    EXPECT_EQ(HealthOf(enemy), 988);
    // Still the 200 less the fireball's 5, so the mirrored attack did not touch the mage, although
    // the damage return was active as well.
    EXPECT_EQ(HealthOf(Mage()), 195);
}

TEST_F(Effects, AShieldStopsOnePlainAttackAndImmunityEveryStoneStunAndPoison) {
    Fight();
    World().Shields.Add(Mage(), {2});
    Hit(Mage(), 1, SpellId::SkullBolt);
    Hit(Mage(), 10);
    Hit(Mage(), 100);
    Step();
    // The skull bolt passes the shield without using it up, the 10 is stopped, and the 100 gets
    // through: 200 - 1 - 100 = 99.
    EXPECT_EQ(HealthOf(Mage()), 99);

    const Entity enemy = EnemyAt(0);
    World().Immunity.Add(enemy, {2});
    // The waterfall comes last because it is the one that stuns, and an enemy already disabled
    // would spoil the check for the other two.
    for (const SpellId spell : {SpellId::StoneStun, SpellId::PoisonSpell, SpellId::WaterFall}) {
        Release(MakeCast({{Action::MakeDamage, StatType::Damage, 5}, {Action::Stun, StatType::Duration, 1}}, {Fire},
                         spell));
        Land();
        Step();
        EXPECT_EQ(StateOf(enemy) == StateType::Disable, spell == SpellId::WaterFall);
    }
    // Only the waterfall's 5 points came through; immunity stops the damage of the other two
    // spells along with their stun.
    EXPECT_EQ(HealthOf(enemy), 995);
    RunsUntil([&] { return World().ImmunityIt.IsEmpty(); });
}

}  // namespace
}  // namespace game
