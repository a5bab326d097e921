/*
 * Plays the animations of a small two-bone figure and checks its poses, its events, its tracks and
 * what it draws. The fixture starts "idle" on track 0 and collects the events' names in _events;
 * the tests then set or queue animations, let time pass and read the result. Expected values
 * follow from the lengths and keys in Figure, so a change there moves the numbers in several
 * tests. The last test loads the game's own skeletons instead.
 */
#include "engine/animation/skeleton.hpp"

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

// Each animation touches something else: "idle" the root's place, "swing" the arm's angle, "blink"
// the hand's alpha. On separate tracks they can therefore all be seen at once.
constexpr const char* Figure = R"({
    "bones": {"root": {}, "arm": {"parent": "root", "at": [0, -100]}},
    "slots": {"hand": {"bone": "arm", "sprite": "white", "at": [100, -100]}, "empty": {"bone": "root"}},
    "animations": {
        "idle": {"duration": 1, "bones": {"root": {"move": [[0, 100, 0]]}}, "events": [[0, "Start"], [1, "End"]]},
        "swing": {"duration": 2, "bones": {"arm": {"rotate": [[0, 0], [2, 90, "Linear"]]}}, "events": [[1.5, "Hit"]]},
        "blink": {"duration": 1, "slots": {"hand": {"alpha": [[0, 0.5]]}}}}})";

class Skeletons : public testing::Test, public Tracked {
protected:
    Skeletons() {
        _engine.SetFrameRate(20);
        _engine.Use<Resources>().Override("Figure", Figure);
        _skeleton = _engine.Build<Skeleton>(R"({"components": {"Skeleton": {"data": "Figure", "animation": "idle"}}})");
        _skeleton->OnEvent.Add(this, [this](const std::string& name) { _events.push_back(name); });
    }

    // Poses are read by index: the root first, then the arm that hangs from it.
    float RootX() { return _skeleton->Poses()[0].Move.x; }
    float ArmAngle() { return _skeleton->Poses()[1].Rotate; }
    std::string Playing() { return _skeleton->Current()->Action->Name; }

    test::TestEngine _engine;
    Ref<Skeleton> _skeleton;
    std::vector<std::string> _events;
};

TEST_F(Skeletons, TurnsClockwiseAboutTheJointAndMultipliesItsColours) {
    _engine.Build(R"({"components": {"Camera": {"main": true}}})");
    _skeleton->SetAnimation(1, "swing", false);
    _skeleton->SetAnimation(2, "blink", false);
    _skeleton->SetColor({1, 0, 1, 1});
    _skeleton->SetMaterialColor({1, 1, 0, 0.5f});
    _engine.Run(3);

    // After the background's quad. The hand began right of the joint, and now hangs below it.
    const std::vector<Vertex>& vertices = _engine.Use<Renderer>().Draw().Vertices();
    // Two quads of four corners, as the empty slot draws nothing. Corners 4 and 6 lie opposite
    // each other, so half their sum is the middle of the hand.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_LT(glm::distance((vertices[4].Position + vertices[6].Position) / 2.f, Vec2(640, 960)), 8);
    // Both colours and the alpha of "blink" are multiplied: blue is 1 * 0, and alpha is 1 * 0.5 *
    // 0.5 = 0.25. "blink" ended after 1 s, but its last value still holds.
    EXPECT_EQ(vertices[4].Tint, Pixel::From({1, 0, 0, 0.25f}));
}

TEST_F(Skeletons, RaisesEachEventOncePerPassAtItsOwnSpeed) {
    _engine.Run(2.5f);
    EXPECT_THAT(_events, ElementsAre("Start", "End", "Start", "End", "Start"));

    _events.clear();
    _skeleton->SetAnimation(0, "swing", false).TimeScale = 4;
    _skeleton->SetTimeScale(0.5f);
    // The speeds multiply to 4 * 0.5 = 2, so the event at 1.5 is due after 0.75 s. This run gets
    // only as far as 1.4.
    _engine.Run(0.7f);
    EXPECT_THAT(_events, ElementsAre());
    _engine.Run(5);
    EXPECT_THAT(_events, ElementsAre("Hit"));
    EXPECT_EQ(_skeleton->GetAnimation("swing").EventTime("Hit"), 1.5f);
    EXPECT_EQ(_skeleton->GetAnimation("swing").EventTime("Miss"), std::nullopt);
}

TEST_F(Skeletons, QueuesAfterThePassOrAfterADelayWithoutLosingTime) {
    _engine.Run(1.5f);
    _skeleton->AddAnimation(0, "swing", false);
    // The delay counts from the start of "swing", not from its end at 2 s.
    _skeleton->AddAnimation(0, "blink", true, 2.52f);
    _engine.Run(1.5f);
    // "swing" waited for the pass of "idle" to end at 2 s. At 3 s it has played for 1 s, half of
    // its turn of 90.
    EXPECT_NEAR(ArmAngle(), 45, 0.01);
    EXPECT_EQ(std::ranges::count(_events, "End"), 2);
    _engine.Run(1.5f);
    EXPECT_EQ(Playing(), "swing");
    // "swing" has now run for 2.5 s and this frame takes it to 2.55. The 0.03 s beyond the delay
    // of 2.52 is handed on to "blink".
    _engine.Step();
    EXPECT_EQ(Playing(), "blink");
    EXPECT_NEAR(_skeleton->Current()->Elapsed, 0.03, 1e-4);

    _skeleton->AddAnimation(0, "idle", true);
    // Setting an animation drops what was queued on the track, so "idle" does not follow.
    _skeleton->SetAnimation(0, "swing", false);
    _engine.Run(5);
    EXPECT_EQ(Playing(), "swing");
}

TEST_F(Skeletons, MixesFromWhatWasSeenAndFreezesWithTime) {
    // The starting animation has not been seen yet.
    _skeleton->SetAnimation(0, "swing", false).MixDuration = 0.2f;
    // With nothing seen to mix from, "swing" applies in full and the root does not start at the
    // 100 of "idle".
    EXPECT_EQ(RootX(), 0);
    _engine.Step();

    _skeleton->SetAnimation(0, "idle", true).MixDuration = 0.2f;
    _engine.Run(0.1f);
    // Half of the mix has passed: 0.5 * 100.
    EXPECT_NEAR(RootX(), 50, 0.01);
    _skeleton->SetAnimation(0, "swing", false).MixDuration = 0.2f;
    _engine.Run(0.1f);
    // The second mix starts from the 50 last shown. Had the first one gone on underneath, the root
    // would be at 50 instead of 25.
    EXPECT_NEAR(RootX(), 25, 0.01);

    _engine.Use<Clock>().SetScale(0);
    _engine.Run(1);
    EXPECT_NEAR(RootX(), 25, 0.01);
}

TEST_F(Skeletons, SurvivesAnEndlessSpeedAndAListenerThatChangesTheTrack) {
    // Replaces the entry while its own event is being raised. "blink" has no events, so the
    // listener is not called again for it.
    _skeleton->OnEvent.Add(this, [this](const std::string&) { _skeleton->SetAnimation(0, "blink", true); });
    _skeleton->SetAnimation(0, "swing", false).TimeScale = INFINITY;
    _engine.Step();
    EXPECT_EQ(Playing(), "blink");
    EXPECT_THROW(_skeleton->SetAnimation(0, "dance", true), std::out_of_range);
    EXPECT_EQ(Playing(), "blink");
}

TEST_F(Skeletons, RefusesBadDataByName) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("bones": {"arm": {"parent": "leg"}})", "leg"},
        {R"("slots": {"hand": {"sprite": "world/none"}})", "world/none"},
        {R"("animations": {"idle": {"slots": {"arm": {}}}})", "no slot \"arm\""},
        {R"("animations": {"idle": {"duration": 1e-20}})", "duration"},
        {R"("animations": {"idle": {"events": [[2, "Late"]]}})", "outside"},
        {R"("animations": {"idle": {"bones": {"arm": {"turn": []}}}})", "turn"},
        {R"("animations": {"idle": {"bones": {"arm": {"rotate": [[1, 0], [0, 0]]}}}})", "order"},
    };
    // Each change is laid over the valid Figure, so it is the only thing wrong, and the message
    // has to name it.
    for (const auto& [change, problem] : cases) {
        const std::string json = R"({"components": {"Skeleton": {"data": {"base": "Figure", )" + change + "}}}}";
        EXPECT_THAT([&] { _engine.Build(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)));
    }
    // What it plays from the start is refused as it is built, and not only once it is created.
    EXPECT_THAT([&] { _engine.Build(R"({"components": {"Skeleton": {"data": "Figure", "animation": "dance"}}})"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Skeleton.animation: the skeleton of")));
}

TEST_F(Skeletons, AllOfTheGamesLoad) {
    Resources& resources = _engine.Use<Resources>();
    const std::vector<std::string> paths = resources.List("GameData/Skeletons");
    // Without this an empty list would let the loop below pass with nothing loaded.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_NO_THROW(resources.Load<SkeletonData>(path));
}

}  // namespace
}  // namespace engine
