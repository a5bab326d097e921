/*
 * Drives an Animator through a small puppet and checks which state it is in and what its clips do
 * to the puppet's parts. The tests set parameters, step whole frames and compare the result with
 * numbers worked out from the frame time. Build lays further fields over the same template, to try
 * a variation or bad data.
 */
#include "engine/animation/animator.hpp"

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/render/drawable.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

// A transition without "from" may start in any state, and one without "when" waits for the end of
// the clip. The Body's own place and scale are not neutral, so the tests can tell a clip that
// works on top of them from one that replaces them.
constexpr const char* Puppet = R"({
    "components": {"Animator": {"controller": {
        "parameters": {"Hit": "trigger", "Attack": false, "Dead": false, "Speed": 1},
        "clips": {
            "Idle": {"duration": 1, "loop": true},
            "Attack": {"duration": 1, "events": [[0.5, "Strike"]],
                       "objects": {"Body": {"move": [[0, 0, 0], [1, 10, 0, "Linear"]], "scale": [[0, 2]]}}},
            "Hit": {"duration": 0.5, "objects": {"Body": {"alpha": [[0, 0.5]], "sprite": [[0, "ui/icons/coin"]]},
                                                 "Spark": {"active": [[0, true]]}}}},
        "states": {"Idle": {}, "Attack": {"speed": "Speed", "resets": ["Attack"]}, "Hit": {}, "Die": {"clip": "Hit"}},
        "transitions": [
            {"to": "Die", "when": ["Dead"]},
            {"to": "Hit", "when": ["Hit", "!Dead"]},
            {"from": "Idle", "to": "Attack", "when": ["Attack", "Speed>0.5"]},
            {"from": "Attack", "to": "Idle"},
            {"from": "Hit", "to": "Idle"}]}}},
    "children": {"Body": {"position": [1, 2], "scale": 3, "components": {"SpriteRenderer": {"sprite": "white"}}},
                 "Spark": {"active": false}}})";

class Animators : public testing::Test, public Tracked {
protected:
    Animators() {
        // A frame lasts 1/16 s, which a float holds exactly, so places can be compared with
        // EXPECT_EQ.
        _engine.SetFrameRate(16);
        _engine.Use<Resources>().Override("Puppet", Puppet);
        Build("{}");
    }

    void Build(const std::string& fields) {
        _animator = _engine.Build<Animator>(R"({"base": "Puppet", "components": {"Animator": )" + fields + "}}");
    }
    Object& Part(std::string_view name) { return *_animator->GetObject().Find(name); }
    std::string StateAfter(int frames) {
        _engine.Step(frames);
        return _animator->StateName();
    }

    test::TestEngine _engine;
    Ref<Animator> _animator;
};

TEST_F(Animators, FollowsConditionsExitTimesAndSpeed) {
    int strikes = 0;
    _animator->OnEvent.Add(this, [&](const std::string&) { ++strikes; });
    _animator->SetBool("Attack", true);
    _animator->SetFloat("Speed", 0.5f);
    EXPECT_EQ(StateAfter(1), "Idle");

    _animator->SetFloat("Speed", 2);
    EXPECT_EQ(StateAfter(4), "Attack");
    EXPECT_FALSE(_animator->GetBool("Attack"));
    // Four frames at speed 2 are 4 * 2/16 = 0.5 s of the clip. The move is then 5 of 10, added to
    // the Body's 1, while the scale multiplies: 3 * 2 = 6.
    EXPECT_EQ(Part("Body").LocalPosition(), Vec3(6, 2, 0));
    EXPECT_EQ(Part("Body").LocalScale().x, 6);
    // The clip reaches its end at 1 s in this frame; the way back to Idle is taken in the next
    // one.
    EXPECT_EQ(StateAfter(4), "Attack");
    EXPECT_EQ(StateAfter(1), "Idle");
    EXPECT_EQ(Part("Body").LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(strikes, 1);

    // "Hit" asks for !Dead, so "Die" wins. It plays the same 0.5 s clip, yet is not left after 40
    // frames, or 2.5 s.
    _animator->SetBool("Dead", true);
    _animator->SetTrigger("Hit");
    EXPECT_EQ(StateAfter(40), "Die");
}

TEST_F(Animators, ATriggerFiresOnceShowsAtOnceAndLeavesTheGamesTintAlone) {
    auto& body = Part("Body").GetComponent<SpriteRenderer>();
    body.SetColor({0, 1, 0, 1});
    _animator->SetTrigger("Hit");
    EXPECT_EQ(StateAfter(1), "Hit");
    EXPECT_EQ(body.GetColor(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(body.GetSprite().Name(), "ui/icons/coin");
    EXPECT_TRUE(Part("Spark").IsActive());

    // The clip ends after 8 frames. A trigger that was still set would have started it again by
    // now.
    EXPECT_EQ(StateAfter(10), "Idle");
    EXPECT_EQ(body.GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(body.GetSprite().Name(), "white");
    EXPECT_FALSE(Part("Spark").IsActive());
}

TEST_F(Animators, RestartsWhenEnabledAndKeepsOnlyThatFramesParameters) {
    _animator->SetBool("Dead", true);
    EXPECT_EQ(StateAfter(1), "Die");
    Part(".").SetActive(false);
    _animator->SetTrigger("Hit");
    // A frame passes while the object is inactive, so the trigger is lost. "Dead" is gone as well,
    // or the animator would return to "Die".
    _engine.Step();
    Part(".").SetActive(true);
    EXPECT_EQ(StateAfter(1), "Idle");
    EXPECT_FALSE(Part("Spark").IsActive());

    Part(".").SetActive(false);
    _animator->SetTrigger("Hit");
    Part(".").SetActive(true);
    EXPECT_EQ(StateAfter(1), "Hit");
}

TEST_F(Animators, CrossFadesToAnOverrideOnUnscaledTime) {
    Build(R"({"unscaledTime": true})");
    _engine.Use<Clock>().SetScale(0);
    _engine.Use<Resources>().Override("Leap", R"({"duration": 3, "objects": {"Body": {"move": [[0, 0, 8]]}}})");
    _animator->SetOverride("Attack", _engine.Use<Resources>().Load<Clip>("Leap"));
    EXPECT_EQ(_animator->GetClip("Attack").Duration, 3);

    _animator->CrossFade("Attack", 0.5f);
    _engine.Step(2);
    // Two of the fade's 8 frames give a weight of 0.25, and 0.25 * 8 takes y from 2 to 4. The game
    // clock stands still, so this is unscaled time.
    EXPECT_EQ(Part("Body").LocalPosition(), Vec3(1, 4, 0));
    _animator->SetOverride("Attack", {});
    _engine.Step(6);
    // Removing the override keeps the time already played: 8 frames are 0.5 s of the state's own
    // clip, so x is 1 + 5.
    EXPECT_EQ(Part("Body").LocalPosition(), Vec3(6, 2, 0));
}

TEST_F(Animators, RefusesUnknownNames) {
    EXPECT_THROW(_animator->SetBool("Hit", true), std::out_of_range);
    EXPECT_THROW(_animator->CrossFade("Dance", 0), std::out_of_range);
    EXPECT_THROW(_animator->SetOverride("Dance", {}), std::out_of_range);
    // A state without a "clip" plays the one of its own name, and no clip is called "Dance".
    EXPECT_THROW(Build(R"({"controller": {"states": {"Dance": {}}}})"), DataError);
    EXPECT_THROW(Build(R"({"controller": {"transitions": [{"to": "Hit", "when": ["Speed>fast"]}]}})"), DataError);

    // A clip that does not suit the objects is refused as the template is built.
    EXPECT_THAT([&] { Build(R"({"controller": {"clips": {"Hit": {"objects": {"Tail": {}}}}}})"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(
                    "components.Animator.controller: the clip \"Hit\" animates \"Tail\", which is not there")));
    EXPECT_THAT([&] { Build(R"({"controller": {"clips": {"Hit": {"objects": {"Spark": {"alpha": [[0, 1]]}}}}}})"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("\"Spark\", which takes no colour")));
}

}  // namespace
}  // namespace engine
