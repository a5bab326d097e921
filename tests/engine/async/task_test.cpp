/*
 * Runs coroutines on a Scheduler with a hand-driven clock and checks when they resume, what ends
 * them and where their results and errors go. Start runs a task up to its first wait, and Frames
 * then moves the clock by 0.1 s and runs the scheduler once for each frame. The tasks leave text
 * in _notes, whose order shows who resumed when.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/async/scheduler.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Worker : Tracked {
    Task<int> Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            ++Steps;
        }
        co_return Steps;
    }
    int Steps = 0;
};

class TaskTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _clock.Advance(0.1f);
            _scheduler.Run();
        }
    }

    // Both parameters are taken by value, so they live in the coroutine while it waits, after the
    // caller's temporaries are gone.
    Task<> Note(Wait wait, std::string text) {
        co_await wait;
        _notes.push_back(text);
    }

    Task<> NoteCount(Worker& worker, int frames) { _notes.push_back(std::to_string(co_await worker.Count(frames))); }

    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Task<> Catch() {
        try {
            co_await Fail();
        } catch (const std::runtime_error& error) {
            _notes.push_back(error.what());
        }
    }

    Task<> StopItself() {
        // Start returns the handle only once the task has reached a wait, so _handle is not set
        // before this.
        co_await NextFrame();
        _handle.Stop();
        _notes.push_back("up to the wait");
        co_await Note(NextFrame(), "never");
    }

    Clock _clock;
    Log _log;
    // Declared after the clock and the log, since members are built in order and it is given both.
    Scheduler _scheduler{_clock, _log};
    Tracked _owner;
    TaskHandle _handle;
    std::vector<std::string> _notes;
};

TEST_F(TaskTest, AWaitEndsInALaterFrameAndGameTimeStandsStillInAPause) {
    _scheduler.Start(_owner, Note(Delay(1), "game"));
    _scheduler.Start(_owner, Note(UnscaledDelay(1), "real"));
    _scheduler.Start(_owner, Note(Delay(0), "next"));
    // The clock has not moved, so this is still the frame of the start, and even Delay(0) does not
    // end.
    _scheduler.Run();
    EXPECT_THAT(_notes, ElementsAre());
    _clock.SetScale(0);
    Frames(10);
    EXPECT_THAT(_notes, ElementsAre("next", "real"));
    _clock.SetScale(1);
    Frames(9);
    EXPECT_EQ(_notes.size(), 2u);
    Frames(1);
    EXPECT_EQ(_notes.back(), "game");
    EXPECT_EQ(_scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, AnAwaitedTaskHandsBackItsResultInTheSameFrame) {
    Worker worker;
    _scheduler.Start(_owner, NoteCount(worker, 0));
    _scheduler.Start(_owner, NoteCount(worker, 2));
    // A count of 0 never waits, so its result is there before Start returns.
    EXPECT_THAT(_notes, ElementsAre("0"));
    Frames(2);
    EXPECT_THAT(_notes, ElementsAre("0", "2"));
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrElseTheLog) {
    _scheduler.Start(_owner, Fail());
    _scheduler.Start(_owner, Catch());
    Frames(1);
    EXPECT_THAT(_notes, ElementsAre("broken"));
    // Only the failure that nobody caught is logged.
    EXPECT_EQ(_log.ErrorCount(), 1);
}

TEST_F(TaskTest, EndsWithItsOwnerOrWithTheObjectWhoseMethodItAwaits) {
    auto owner = std::make_unique<Tracked>();
    auto worker = std::make_unique<Worker>();
    _scheduler.Start(*owner, Note(Delay(0.3f), "orphan"));
    const TaskHandle awaiting = _scheduler.Start(_owner, NoteCount(*worker, 3));
    Frames(1);
    owner.reset();
    worker.reset();
    // _owner still lives, but the awaited method's object is gone, and that ends the whole task at
    // once.
    EXPECT_FALSE(awaiting.IsRunning());
    Frames(5);
    EXPECT_THAT(_notes, ElementsAre());
    EXPECT_EQ(_scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, MayStopItself) {
    _handle = _scheduler.Start(_owner, StopItself());
    Frames(3);
    EXPECT_THAT(_notes, ElementsAre("up to the wait"));
}

TEST_F(TaskTest, ADelayThatIsNoNumberEndsInTheNextFrame) {
    const Tracked owner;
    // Each comparison with NaN is false, so a plain test for the time being reached would wait
    // forever.
    _scheduler.Start(owner, Note(Delay(std::nanf("")), "woke"));
    Frames(1);
    EXPECT_THAT(_notes, ElementsAre("woke"));
}

}  // namespace
}  // namespace engine
