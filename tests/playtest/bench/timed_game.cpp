/*
 * Wraps each frame of the game in measurements of processor time, allocations, texture uploads and
 * draw calls, and appends the result to a list under the current activity. Uploads run after the
 * game's own frame, so their cost is kept apart.
 */
#include "playtest/bench/timed_game.hpp"

#include <ctime>

#include "benchmarks/allocations.hpp"
#include "game/services/screen/loading_curtain.hpp"

namespace test {
namespace {

// Stands still while other programs have the processor.
double ThreadMicroseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e6 + double(time.tv_nsec) / 1e3;
}

}  // namespace

TimedGame::TimedGame(const game::Options& options) : Playtest(options) {
    SetFrameRate(FrameRate);
    Host().SetWantsPicture(true);
}

void TimedGame::Frame(float seconds) {
    FrameCost cost{.Activity = _activity, .IsBehindCurtain = IsCurtainClosed()};
    const size_t allocations = AllocationCount();
    const double start = ThreadMicroseconds();
    Playtest::Frame(seconds);
    cost.CpuMicroseconds = ThreadMicroseconds() - start;
    // Read before the upload, so allocations made there are left out.
    cost.Allocations = AllocationCount() - allocations;
    Host().UploadTextures();
    // Takes the total since `start` less the frame's share: 900 in all with 700 for the frame
    // leaves 200.
    cost.UploadMicroseconds = ThreadMicroseconds() - start - cost.CpuMicroseconds;

    // Asked before and after, so a frame in which the curtain opens or closes counts as hidden
    // too.
    cost.IsBehindCurtain |= IsCurtainClosed();
    for (const engine::DrawPass& pass : Host().LastPresented().Passes()) cost.DrawCalls += pass.Commands.size();
    _frames.push_back(std::move(cost));
}

bool TimedGame::IsCurtainClosed() const {
    // Without a state the curtain counts as closed, and the service is not asked for.
    return !State() || Service<game::LoadingCurtain>().IsClosed();
}

}  // namespace test
