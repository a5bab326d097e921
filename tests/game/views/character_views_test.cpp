/*
 * Builds enemies and the mage on an empty stage, calls their view methods and reads the outcome
 * from labels, bars, animations and colours. Many effects fade or play out over time, so the tests
 * step the engine between a call and its check, often just before and just after the expected
 * moment. The state of a view carries over from one call to the next, and several tests depend on
 * it to see how effects overlap, replace or outlive each other.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/data/messages.hpp"
#include "game/views/animators/clip_animators.hpp"
#include "game/views/stage.hpp"
#include "game/widgets/progress_bar.hpp"

namespace test {
namespace {

using namespace engine;
using namespace game;

class EnemyViewTest : public Stage {};
class MageViewTest : public Stage {};
class StatusEffectTest : public Stage {};

// The label drops the fraction, so 40.9 reads 40 and fills 0.4, not 0.409. Health of 0 is raised
// to 1, and 150 of 100 is cut to 100. With 90 of 80.5 the label reads 80, yet the bar must be
// completely full and not stop at 80/80.5.
TEST_F(EnemyViewTest, ShowsWholeHealthBetweenOneAndTheMaximum) {
    EnemyBase& enemy = MakeEnemy();
    const struct {
        float Health, Max;
        const char* Text;
        float Fill;
    } cases[] = {{40.9f, 100, "40", 0.4f}, {0, 100, "1", 0.01f}, {150, 100, "100", 1}, {90, 80.5f, "80", 1}};
    for (const auto& [health, max, text, fill] : cases) {
        enemy.SetHealth(health, max, SpellId::Default);
        EXPECT_EQ(TextOf(enemy, "Gauge/Label"), text);
        EXPECT_FLOAT_EQ(PartOf<ProgressBar>(enemy, "Health").Percent(), fill);
    }
}

TEST_F(EnemyViewTest, ShowsRageOnlyIfItGainsAny) {
    EnemyBase& enemy = MakeEnemy();
    // The last argument decides whether the bar appears at all: with no gain it stays off even
    // though a maximum is given.
    enemy.SetRageBar(0, 10, 0);
    EXPECT_FALSE(IsOn(enemy, "Rage"));

    enemy.SetRageBar(3.7f, 10, 1);
    EXPECT_TRUE(IsOn(enemy, "Rage"));
    // Only the label is cut to a whole number. The bar keeps the fraction, so 3.7 of 10 fills
    // 0.37.
    EXPECT_EQ(TextOf(enemy, "Rage/Label"), "3/10");
    EXPECT_FLOAT_EQ(PartOf<ProgressBar>(enemy, "Rage").Percent(), 0.37f);
    // Rage above the maximum is first limited to 7.5 and then cut to 7, while the maximum is
    // printed with its fraction.
    enemy.SetRageBar(12, 7.5f, 1);
    EXPECT_EQ(TextOf(enemy, "Rage/Label"), "7/7.5");
}

TEST_F(EnemyViewTest, TemporaryHealthIsMeasuredAgainstItsFirstAmount) {
    EnemyBase& enemy = MakeEnemy();
    const auto& bar = PartOf<ProgressBar>(enemy, "TemporaryHealth");
    enemy.SetTemporaryHealth(40);
    // The first amount sets the maximum, and a lower one leaves it at 40. While the extra health
    // lasts, its own label takes the place of the ordinary one.
    enemy.SetTemporaryHealth(25.9f);
    EXPECT_EQ(bar.MaxValue(), 40);
    EXPECT_EQ(TextOf(enemy, "TemporaryHealth/Label"), "25");
    EXPECT_FALSE(IsOn(enemy, "Gauge/Label"));
    EXPECT_TRUE(IsOn(enemy, "TempHealing"));

    // Less than one whole point counts as none, so 0.9 starts the ending and the ordinary label is
    // back once it has run.
    enemy.SetTemporaryHealth(0.9f);
    Run(0.35f);
    EXPECT_TRUE(IsOn(enemy, "Gauge/Label"));
    EXPECT_FALSE(IsOn(enemy, "TempHealing"));
    // The earlier amount has ended, so this one is a first amount again and sets a new maximum of
    // 10 instead of being measured against 40.
    enemy.SetTemporaryHealth(10);
    EXPECT_EQ(bar.MaxValue(), 10);
}

TEST_F(EnemyViewTest, ShowsOneBadgeForEachResistance) {
    EnemyBase& enemy = MakeEnemy();
    const Sprite fire = Use<Sprites>().Get("ui/runes/fire_resist");
    const Sprite air = Use<Sprites>().Get("ui/runes/air_resist");
    enemy.SetResistImage({fire, air});
    EXPECT_TRUE(IsOn(enemy, "Resist2"));
    // A shorter list has to do two things: put the new picture on the first badge and switch off
    // the second one left from the previous call.
    enemy.SetResistImage({air});
    EXPECT_EQ(PartOf<Image>(enemy, "Resist1").GetSprite(), air);
    EXPECT_FALSE(IsOn(enemy, "Resist2"));
    // More resistances than there are badges raise an error instead of being dropped silently.
    EXPECT_THROW(enemy.SetResistImage(std::vector(5, air)), std::out_of_range);
}

TEST_F(EnemyViewTest, CountsDownToASpellButNotToAPlainAttack) {
    EnemyBase& enemy = MakeEnemy();
    const auto& label = PartOf<CanvasGroup>(enemy, "NextSpell");
    enemy.ShowNextSpell(SpellId::PoisonSpell, 9);
    // The second announcement replaces the first. Half a second later the timer reads 2 - 0.5 =
    // 1.5, with no trace of the 9.
    enemy.ShowNextSpell(SpellId::FireBall, 2);
    Run(0.5f);
    EXPECT_EQ(label.Alpha(), 1);
    EXPECT_EQ(TextOf(enemy, "NextSpell/Name"), "Next FireBall");
    EXPECT_EQ(TextOf(enemy, "NextSpell/Timer"), "01.50");
    // By now 2.5 seconds have passed on a countdown of 2, and the timer must stop at zero without
    // going negative.
    Run(2);
    EXPECT_EQ(TextOf(enemy, "NextSpell/Timer"), "00.00");

    enemy.ShowNextSpell(SpellId::FireBall, 2);
    // A plain attack has nothing to announce, and it must also take down the countdown that the
    // call before it has just started.
    enemy.ShowNextSpell(SpellId::Default, 2);
    Run(0.5f);
    EXPECT_EQ(label.Alpha(), 0);
}

TEST_F(EnemyViewTest, TheCheatHidesTheBarsOfLaterEnemiesToo) {
    // Hiding the mage's bars must not touch the enemies. The choice made on one enemy, however,
    // holds for those created afterwards.
    MakeMage().HideCheatBars();
    EnemyBase& first = MakeEnemy();
    EXPECT_FALSE(first.IsCheatHideBar());
    first.HideCheatBars();

    EnemyBase& later = MakeEnemy();
    const auto& health = PartOf<CanvasGroup>(later, "Health");
    // These updates would normally bring the bars into view, so they check that the hidden state
    // wins over new values.
    later.SetHealth(10, 10, SpellId::Default);
    later.SetRageBar(0, 3, 1);
    Step(2);
    EXPECT_EQ(health.Alpha(), 0);
    EXPECT_FALSE(IsOn(later, "Rage"));

    later.ShowCheatBars();
    // The rage is set again after the bars are allowed back, and only then is its bar expected to
    // be on.
    later.SetRageBar(1, 3, 1);
    Step(2);
    EXPECT_EQ(health.Alpha(), 1);
    EXPECT_TRUE(IsOn(later, "Rage"));
}

TEST_F(EnemyViewTest, ChoosesItsAttackByTheSpellAndHitsAtTheEvent) {
    EnemyBase& enemy = MakeEnemy();
    const std::pair<SpellId, const char*> cases[] = {{SpellId::Default, "attack"},
                                                     {SpellId::FireBall, "cast_fast"},
                                                     {SpellId::ChannelFireStorm, "cast_slow"},
                                                     {SpellId::ChannelMeteorite, "cast_slow"}};
    std::vector<std::string> events;
    // The body's own animation events are recorded, so the time that PlayAttack returns can be
    // compared with the moment the event really fires.
    BodyOf(enemy).OnEvent.Add(&enemy, [&](const std::string& name) { events.push_back(name); });
    for (const auto& [spell, animation] : cases) {
        events.clear();
        const float hit = enemy.PlayAttack(3, spell);
        EXPECT_EQ(Playing(BodyOf(enemy)), animation);
        // The window is 0.04 to either side of the promised moment: nothing may have fired before
        // it, and exactly one event must have fired after it.
        Run(hit - 0.04f);
        EXPECT_TRUE(events.empty());
        Run(0.08f);
        EXPECT_EQ(events, std::vector<std::string>{"MakeAttack"});
    }
}

TEST_F(EnemyViewTest, AnAttackWithoutTheEventHitsHalfWay) {
    // The attack is mapped to the idle animation, which has no hit event. The view then falls back
    // to half the duration, 0.4 of 0.8, and a duration of zero gives zero.
    auto& enemy = Build<EnemyBase>(R"({"base": "GameData/Characters/Enemies/Mushroom1",
                                       "components": {"EnemySkeletalAnimator": {"attack": "idle"}}})");
    EXPECT_FLOAT_EQ(enemy.PlayAttack(0.8f, SpellId::Default), 0.4f);
    EXPECT_EQ(enemy.PlayAttack(0, SpellId::Default), 0);
}

TEST_F(EnemyViewTest, FreezesInAStunAndStillFallsIfItDiesInOne) {
    EnemyBase& enemy = MakeEnemy();
    Skeleton& body = BodyOf(enemy);
    enemy.PlayDisable();
    // Stuns do not add up. After two calls a single StopDisable must restore both speed and
    // colour.
    enemy.PlayDisable();
    EXPECT_EQ(body.TimeScale(), 0);
    EXPECT_NE(body.GetColor(), White);
    enemy.StopDisable();
    EXPECT_EQ(body.TimeScale(), 1);
    EXPECT_EQ(body.GetColor(), White);

    enemy.PlayDisable();
    // The stun has stopped the body's time, so death has to set it going again or the fall would
    // never play. About 0.5 elapsed after half a second shows it running at normal speed from its
    // beginning.
    enemy.PlayDeath();
    EXPECT_FALSE(IsOn(enemy, "Health"));
    Run(0.5f);
    EXPECT_EQ(Playing(body), "die");
    EXPECT_NEAR(body.Current()->Elapsed, 0.5, 0.02);
    Run(0.35f);
    EXPECT_FALSE(IsOn(enemy, "Body"));
}

TEST_F(EnemyViewTest, TheSpriteEnemyAttacksFlinchesAndDies) {
    EnemyBase& dummy = MakeEnemy(EnemyId::BaseEnemy);
    const auto& animator = PartOf<Animator>(dummy, ".");
    // This prefab accepts only ids it knows, and initialising it as a different enemy throws.
    EXPECT_THROW(MakeEnemy(EnemyId::BaseEnemy).Init(EnemyId::Ent), std::out_of_range);

    EXPECT_FLOAT_EQ(dummy.PlayAttack(0.5f, SpellId::Default), 0.3f);
    // Asking for half a second doubles the playing speed, and the time of the hit that is returned
    // already allows for that.
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 2);
    Step();
    EXPECT_EQ(animator.StateName(), "Attack");
    dummy.StopAttack();

    dummy.SetHealth(5, 10, SpellId::FireBall);
    Step(2);
    EXPECT_EQ(animator.StateName(), "Hit");
    Run(1);
    EXPECT_EQ(animator.StateName(), "Idle");

    dummy.PlayDeath();
    // Damage arriving after death must neither pull the animator out of its death state nor leave
    // the hit trigger set to fire later.
    dummy.SetHealth(0, 10, SpellId::FireBall);
    Run(1);
    EXPECT_EQ(animator.StateName(), "Die");
    EXPECT_FALSE(animator.GetBool("ToHit"));
}

TEST_F(EnemyViewTest, WithoutABodyItHitsAtOnce) {
    // The shared enemy base is built without a body. With nothing to animate, the hit must not
    // wait for the requested second.
    auto& enemy = Build<EnemyBase>(R"({"base": "GameData/Characters/Shared/Enemy",
        "components": {"EnemyBase": {"base": "GameData/Characters/Shared/EnemyFields"}}})");
    EXPECT_EQ(enemy.PlayAttack(1, SpellId::Default), 0);
}

TEST_F(MageViewTest, ASpriteMagePlaysHisOwnClipsWhereTheStateMachineHasPlaceholders) {
    // The controller's clips are placeholders one second long, and a clip of the mage's own
    // replaces the one it corresponds to. Run therefore lasts 3, while Idle keeps its placeholder.
    auto& body = Build<PlayerAnimator>(R"({"components": {
        "PlayerAnimator": {"animator": ".", "playerAttackClips": {
            "BaseAttack": {"duration": 1.2, "events": [[0.6, "MakeAttack"]]},
            "UltAttack": {"duration": 9}, "Run": {"duration": 3}, "Win": {"duration": 4}}},
        "Animator": {"controller": {
            "parameters": {"ToAttack": false, "AttackSpeed": 1},
            "clips": {"Idle": {"duration": 1}, "Attack": {"duration": 1}, "Run": {"duration": 1}}}}}})");
    const auto& animator = PartOf<Animator>(body, ".");
    EXPECT_EQ(animator.GetClip("Run").Duration, 3);
    EXPECT_EQ(animator.GetClip("Idle").Duration, 1) << "he has no clip of his own for it";
    // His base attack serves even for this channelled spell. The clip of 1.2 squeezed into 0.8
    // plays at 1.5 times the speed, which moves its event from 0.6 to 0.4.
    EXPECT_FLOAT_EQ(body.PlayAttack(0.8f, SpellId::ChannelMeteorite), 0.4f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 1.5f);
}

TEST_F(MageViewTest, PublishesHealthThatIsZeroOnlyWhenHeIsDead) {
    PlayerSkeletalView& mage = MakeMage();
    std::vector<float> shown;
    Bus.Sub<HealthDisplayMessage>(&mage, [&](const HealthDisplayMessage& message) { shown.push_back(message.Value); });
    // The value is limited to the range from 0 to the maximum and loses its fraction, but 0.6
    // becomes 1 because he is still alive. The list is compared whole, so each call must publish
    // exactly one message.
    for (const float health : {120.f, 55.7f, 0.6f, 0.f, -4.f}) mage.SetHealth(health, 100, SpellId::Default);
    EXPECT_EQ(shown, (std::vector<float>{100, 55, 1, 0, 0}));
}

TEST_F(MageViewTest, HitsLateInHisAttack) {
    // The hit comes about 85 percent of the way through, between 1.65 and 1.75 of an attack
    // lasting 2.
    EXPECT_NEAR(MakeMage().PlayAttack(2, SpellId::FireBall), 1.7f, 0.05f);
}

TEST_F(MageViewTest, RunsAndChannelsAndComesBackToRest) {
    PlayerSkeletalView& mage = MakeMage();
    const Skeleton& body = BodyOf(mage);
    mage.PlayRun();
    // The slower pace belongs to the running animation, so the track that follows it has to be
    // back at 1.
    EXPECT_EQ(body.Current()->TimeScale, 0.55f);
    mage.StopRun();
    EXPECT_EQ(body.Current()->TimeScale, 1);

    const struct {
        SpellId Spell;
        const char *Loop, *End;
    } cases[] = {{SpellId::ChannelFireStorm, "fire_storm_loop", "fire_storm_end"},
                 {SpellId::ChannelMeteorite, "meteor_loop", "meteor_end"},
                 {SpellId::FireBall, "attack", "idle"}};
    for (const auto& [spell, loop, end] : cases) {
        mage.PlayChannel(spell, 0.7f);
        EXPECT_EQ(Playing(body), loop);
        mage.StopChannel(spell);
        EXPECT_EQ(Playing(body), end);
        // Long enough for the longest ending to finish, after which idle must have taken over by
        // itself.
        Run(4);
        EXPECT_EQ(Playing(body), "idle");
    }
}

TEST_F(MageViewTest, StunInvisibilityAndDeathDoNotUndoEachOther) {
    PlayerSkeletalView& mage = MakeMage();
    const Skeleton& body = BodyOf(mage);
    mage.PlayDisable();
    const Color stunned = body.MaterialColor();
    EXPECT_NE(stunned, White);
    mage.SetInvisible(true);
    // Invisibility changes only the alpha, so the stun's tint has to survive both its start and
    // its end.
    EXPECT_EQ(body.MaterialColor(), stunned.WithAlpha(0.5f));
    mage.SetInvisible(false);
    EXPECT_EQ(body.MaterialColor(), stunned);

    mage.PlayDeath();
    Run(0.5f);
    // The stun ends in the middle of the death. Restoring the colour here must not undo the fade,
    // which stands at half after 0.5 and has to go on down to zero.
    mage.StopDisable();
    EXPECT_NEAR(body.GetColor().A, 0.5f, 0.04f);
    Run(0.6f);
    EXPECT_EQ(body.GetColor().A, 0);
}

TEST_F(MageViewTest, HisBarrierRoundsUpAndOutlivesAnEndingThatIsCalledOff) {
    PlayerSkeletalView& mage = MakeMage();
    mage.SetTemporaryHealth(30);
    mage.SetTemporaryHealth(12.5f);
    // The mage's label rounds a fraction up, 12.5 to 13, where the enemy's label cuts it off.
    EXPECT_EQ(TextOf(mage, "TemporaryHealth/Label"), "13");

    mage.SetTemporaryHealth(0);
    Run(0.3f);
    // New health arrives while the barrier is closing. The wait after it is far longer than the
    // closing takes, so an ending that was still pending would show.
    mage.SetTemporaryHealth(5);
    Run(1.5f);
    EXPECT_TRUE(IsOn(mage, "Barrier"));
    EXPECT_EQ(Playing(PartOf<Skeleton>(mage, "Barrier")), "idle");

    mage.SetTemporaryHealth(0);
    Run(0.55f);
    EXPECT_FALSE(IsOn(mage, "Barrier"));
}

TEST_F(MageViewTest, HealingStaysOnUnlessItIsASingleHeal) {
    PlayerSkeletalView& mage = MakeMage();
    // A single heal needs no stop and goes off by itself within 0.45.
    mage.PlayHeal(true);
    Run(0.45f);
    EXPECT_FALSE(IsOn(mage, "Healing"));

    mage.PlayHeal(false);
    Run(3);
    // The lasting heal lingers for a moment after it is stopped: still there at 0.15, gone by
    // 0.25.
    mage.StopHeal();
    Run(0.15f);
    EXPECT_TRUE(IsOn(mage, "Healing"));
    Run(0.1f);
    EXPECT_FALSE(IsOn(mage, "Healing"));
}

TEST_F(StatusEffectTest, EachLastsUntilShortlyAfterItIsStopped) {
    using View = ICharacterView;
    const struct {
        const char* Name;
        void (View::*Play)();
        void (View::*Stop)();
    } cases[] = {{"Shield", &View::PlayShield, &View::StopShield},
                 {"Mirror", &View::PlayMirror, &View::StopMirror},
                 {"Poison", &View::PlayPoison, &View::StopPoison},
                 {"DamageReturn", &View::PlayDamageReturn, &View::StopDamageReturn},
                 {"ArmorBuff", &View::PlayArmorBuff, &View::StopArmorBuff}};
    // Both kinds of character run through the same table. The list's type is spelled out because
    // the two addresses have different types and none could be deduced.
    for (CharacterViewBase* view : std::initializer_list<CharacterViewBase*>{&MakeMage(), &MakeEnemy()}) {
        for (const auto& [name, play, stop] : cases) {
            SCOPED_TRACE(name);
            // The size is read before the first showing. Each showing has to settle back to it, so
            // a scale left over from the previous ending would be noticed.
            const float size = PartOf(*view, name).LocalScale().x;
            // The second showing must be as good as the first.
            for (int showing = 0; showing < 2; ++showing) {
                (view->*play)();
                Run(1);
                EXPECT_EQ(PartOf<Animator>(*view, name).StateName(), "Idle");
                EXPECT_NEAR(PartOf(*view, name).LocalScale().x, size, 0.001f);
                (view->*stop)();
                // The effect is still visible 0.25 after the stop and gone at 0.35, so its ending
                // lasts somewhere between the two.
                Run(0.25f);
                EXPECT_TRUE(IsOn(*view, name));
                Run(0.1f);
                EXPECT_FALSE(IsOn(*view, name));
            }
        }
    }
}

TEST_F(StatusEffectTest, ShowingAgainDoesNotPutOffAnEnding) {
    EnemyBase& enemy = MakeEnemy();
    enemy.PlayDurationCurse();
    Run(0.2f);
    // The curse ends without a stop. The second call comes 0.2 into it, and at 0.35 it must be
    // gone all the same, as its time counts from the first call.
    enemy.PlayDurationCurse();
    EXPECT_TRUE(IsOn(enemy, "DurationCurse"));
    Run(0.15f);
    EXPECT_FALSE(IsOn(enemy, "DurationCurse"));
}

TEST_F(StatusEffectTest, BurningOutlastsTheEndOfPeriodicDamage) {
    EnemyBase& enemy = MakeEnemy();
    enemy.PlayFireDot();
    Run(1);
    // Stopping the poison effect must not take the burning with it. After ten more seconds the
    // flames are still on and at full size.
    enemy.StopPoison();
    Run(10);
    EXPECT_TRUE(IsOn(enemy, "FireDot"));
    EXPECT_NEAR(PartOf(enemy, "FireDot").LocalScale().x, 1, 0.001f);
}

}  // namespace
}  // namespace test
