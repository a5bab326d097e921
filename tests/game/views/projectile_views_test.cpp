/*
 * Launches projectiles and damage numbers on the test stage and checks how they look, how long
 * they last and when they remove themselves. A projectile destroys itself, so the tests hold it
 * through a Ref that turns empty at that moment and count frames until then. Broken projectile
 * data is expected to fail while the object is being built, not later in flight.
 */
#include <gmock/gmock.h>

#include "game/views/damage_view.hpp"
#include "game/views/stage.hpp"

namespace test {
namespace {

using namespace engine;
using namespace game;

class ProjectileViewTest : public Stage {
protected:
    // A Ref is returned instead of a plain reference because the view may be destroyed while the
    // test still holds it. The short run puts the projectile in mid flight.
    Ref<ProjectileBase> Launch(SpellId spell) {
        ProjectileBase& view = Make(Hub().GetProjectileView(spell));
        view.Play();
        Run(0.3f);
        return view;
    }

    // The seconds until the view is gone.
    float LifeLeft(const Ref<ProjectileBase>& view) {
        int frames = 0;
        // The limit of 600 frames is 10 seconds at 60 frames a second. A view that never goes away
        // gives 10 and fails the comparison instead of hanging the test.
        for (; view && frames < 600; ++frames) Step();
        return float(frames) / 60;
    }
};

class DamageViewTest : public Stage {};

TEST_F(ProjectileViewTest, DestroysItselfAfterTheImpact) {
    // The plain projectile is gone after the requested 0.35, while the fireball outlives that time
    // and lasts about 1.5.
    for (const auto& [spell, life] : {std::pair(SpellId::Default, 0.35f), std::pair(SpellId::FireBall, 1.5f)}) {
        const Ref<ProjectileBase> view = Launch(spell);
        view->PlayDestroy(0.35f, false);
        EXPECT_NEAR(LifeLeft(view), life, 0.03f);
    }
}

TEST_F(ProjectileViewTest, ASkeletonMayLackAnyOfItsAnimations) {
    // The animations left out, and what plays during the flight.
    const std::pair<const char*, const char*> cases[] = {
        {R"("show": null, "hide": null)", "idle"},
        {R"("idle": null, "hide": null)", "show"},
        {R"("show": null, "idle": null, "hide": null)", ""},
    };
    for (const auto& [missing, flight] : cases) {
        SCOPED_TRACE(missing);
        const Ref<ProjectileBase> view = Build<ProjectileBase>(
            R"({"base": "GameData/Projectiles/FireBall", "components": {"ProjectileSkeletalView": {)" +
            std::string(missing) + "}}}");
        view->Play();
        Run(2);
        const TrackEntry* playing = PartOf<Skeleton>(*view, ".").Current();
        // With no idle animation the show animation stays current to the end of the flight. With
        // neither there is no current track at all, hence the check for null.
        EXPECT_EQ(playing ? playing->Action->Name : "", flight);
        view->PlayDestroy(0.35f, false);
        // With no hide animation there is nothing to wait for, so a single frame is enough,
        // whatever delay was passed.
        Step();
        EXPECT_FALSE(view);
    }
}

TEST_F(ProjectileViewTest, AnAnimationItCannotPlayIsRefusedAsItIsBuilt) {
    // Names have to match exactly: a wrong letter, a capital or a trailing space is each refused.
    // Each message must name the field at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Projectiles/FireBall", "components": {"ProjectileSkeletalView": {"show": "shwo"}})",
         "ProjectileSkeletalView.show: the skeleton of Built"},
        {R"(Projectiles/FireBall", "components": {"ProjectileSkeletalView": {"idle": "Idle"}})",
         "ProjectileSkeletalView.idle: the skeleton of Built"},
        {R"(Projectiles/FireBall", "components": {"ProjectileSkeletalView": {"hide": "hide "}})",
         "ProjectileSkeletalView.hide: the skeleton of Built"},
        {R"(Projectiles/FireBall", "components": {"ProjectileSkeletalView": {"skeletonAnimation": null}})",
         "ProjectileSkeletalView.show: there is no skeleton to play it"},
        {R"(Projectiles/Default", "components": {"Animator": {"controller": {"parameters": {"Bomb": false}}}})",
         "ProjectileView.animator: the Animator's controller has no trigger \"Bomb\""},
    };
    for (const auto& [json, problem] : cases) {
        // Each fragment continues the path begun here and leaves the outermost brace open, which
        // is closed at the end.
        EXPECT_THAT([&] { Build(R"({"base": "GameData/)" + std::string(json) + "}"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)));
    }
}

TEST_F(ProjectileViewTest, ABlastGrowsAndThenGoes) {
    const Ref<ProjectileBase> view = Launch(SpellId::BombSpell);
    view->PlayBomb();
    Run(0.15f);
    EXPECT_TRUE(IsOn(*view, "Blast"));
    // The blast has reached exactly 1.85 times its size by 0.15 and is gone about a quarter of a
    // second after that.
    EXPECT_EQ(view->GetObject().LocalScale(), Vec3(1.85f));
    EXPECT_NEAR(LifeLeft(view), 0.25f, 0.04f);
}

// Halves go to the even neighbour, so 7.5 becomes 8 but 6.5 becomes 6. The sign comes from the
// heal flag and not from the value, which is why zero damage reads -0.
TEST_F(DamageViewTest, RoundsHalvesToEven) {
    DamageView& view = Make(Hub().DamageViewPrefab);
    const std::tuple<float, bool, const char*> cases[] = {
        {7.5f, false, "-8"}, {6.5f, false, "-6"}, {6.4f, true, "+6"}, {0, false, "-0"}, {1234, false, "-1234"}};
    for (const auto& [value, heal, text] : cases) {
        view.SetValue(value, heal);
        EXPECT_EQ(TextOf(view, "Value"), text);
    }
}

TEST_F(DamageViewTest, GrowsOnAWeaknessAndShrinksOnAResistance) {
    constexpr Color Red{1, 0, 0, 1};
    std::vector<float> scales;
    // The order of the three methods fixes the meaning of the indexes below: resistance, default,
    // weakness. Each gets a new view, so no scale carries over.
    for (const auto show : {&DamageView::SetResistance, &DamageView::SetDefault, &DamageView::SetWeak}) {
        DamageView& view = Make(Hub().DamageViewPrefab);
        (view.*show)(Red);
        Run(0.3f);
        EXPECT_EQ(PartOf<Text>(view, "Value").GetColor(), Red);
        scales.push_back(PartOf(view, "Value").LocalScale().x);
    }
    EXPECT_LT(scales[0], 1);
    EXPECT_EQ(scales[1], 1);
    EXPECT_GT(scales[2], 1);
}

}  // namespace
}  // namespace test
