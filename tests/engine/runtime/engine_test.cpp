/*
 * Runs a whole engine frame by frame and checks the order of its steps, the capping of frame time,
 * and what outlives a destroyed object or a restart. Busy hooks itself into each kind of step and
 * writes to a Diary that the engine shares, where the tests read the calls back in order.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

struct Diary {
    std::vector<std::string> Lines;
    Event<> OnBell;
};

// Has one of everything running, and notes each time that it is called.
class Busy : public Component {
    void Note(const char* line) { GetContext().Shared<Diary>().Lines.emplace_back(line); }
    Routine Repeat(const char* line) {
        while (true) {
            // Waiting comes first, so nothing is noted at the moment the routine is started.
            co_await NextFrame();
            Note(line);
        }
    }

    void OnEnable() override {
        Spawn(Repeat("task"));
        StartRoutine(Repeat("routine"));
        Use<Tweens>().To(
            *this, [] { return 0.f; }, [this](float) { Note("tween"); }, 1.f, 100);
        GetContext().Shared<Diary>().OnBell.Add(this, [this] { Note("bell"); });
    }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override {
        Note("destroy");
        Use<Preferences>().SetInt("Destroyed", 1);
    }

    ENGINE_FIELDS(Busy, Component);
};

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        _engine.Register<Busy>();
        _busy = _engine.Build(R"({"components": {"Busy": {}}})");
    }

    test::TestEngine _engine;
    Ref<Object> _busy;
};

TEST_F(EngineTest, AFrameRunsItsStepsInOrderAndDestructionEndsThemAll) {
    Diary& diary = _engine.Use<Diary>();
    _engine.Step();
    diary.Lines.clear();

    _busy->Destroy();
    // The bell leads because the test rings it before the step. Destroy takes effect at the end of
    // the first frame, after "late", and the other two frames and bells must add nothing.
    for (int frame = 0; frame < 3; ++frame) {
        diary.OnBell();
        _engine.Step();
    }
    EXPECT_THAT(diary.Lines, testing::ElementsAre("bell", "update", "task", "routine", "tween", "late", "destroy"));
}

TEST_F(EngineTest, WhatADestroyStepSavesAtExitIsKept) {
    _engine.Step();
    _engine.Restart();
    EXPECT_FALSE(_busy);
    EXPECT_EQ(_engine.Use<Preferences>().GetInt("Destroyed"), 1);
}

TEST_F(EngineTest, AFramesTimeIsCapped) {
    // The first entry names std::pair so that the type of the braced ones can be deduced. NaN
    // needs its own case because it fails every comparison with a limit.
    for (const auto& [seconds, counted] : {std::pair{30.f, Engine::LongestFrame}, {0.02f, 0.02f}, {-1, 0}, {NAN, 0}}) {
        _engine.Engine().Frame(seconds);
        EXPECT_EQ(_engine.Use<Clock>().Delta(), counted);
    }
}

TEST_F(EngineTest, DrawsOnlyWhenTheHostWantsAPicture) {
    _engine.Step();
    EXPECT_TRUE(_engine.Host().LastPresented().Passes().empty());
    _engine.Host().SetWantsPicture(true);
    _engine.Step();
    EXPECT_FALSE(_engine.Host().LastPresented().Passes().empty());
}

TEST(TestEngine, FailsOnAnErrorItDidNotExpectAndOnOneThatNeverCame) {
    // The temporary engine dies at the end of the statement, still inside the macro. An expected
    // error that never came can only be noticed then.
    EXPECT_NONFATAL_FAILURE(test::TestEngine().Use<ExitStatus>().Fail("no save"), "no save");
    EXPECT_NONFATAL_FAILURE(test::TestEngine().ExpectError("no save"), "no save");
}

}  // namespace
}  // namespace engine
