#include "engine/async/scheduler.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace engine {

// A started task with the tasks it awaits, and what the innermost of them is waiting for.
struct detail::Strand : Tracked {
    Strand(const Clock& clock, Lifetime owner) : Time(clock), Owner(std::move(owner)) {}

    double Now() const { return Unscaled ? Time.UnscaledTime() : Time.Time(); }

    bool IsOrphaned() const {
        for (const PromiseBase* frame = Innermost; frame; frame = frame->Caller) {
            if (frame->Owner.HasEnded()) return true;
        }
        return !Owner.IsAlive();
    }

    void End() {
        EndLife();
        if (IsResuming) return;
        Innermost = nullptr;
        // Moved out first: a destructor in the frames may stop this strand again.
        const std::optional<Task<>> frames = std::exchange(Root, std::nullopt);
    }

    const Clock& Time;
    Lifetime Owner;
    std::optional<Task<>> Root;
    PromiseBase* Innermost = nullptr;
    uint64_t WaitFrame = 0;
    double WakeTime = 0;
    bool Unscaled = false;
    bool IsWaiting = false;
    bool IsResuming = false;
};

void detail::PromiseBase::Enter(PromiseBase& caller) {
    Caller = &caller;
    Home = caller.Home;
    Home->Innermost = this;
}

void Wait::Begin(detail::Strand& strand) const {
    // Frame times are floats: without the slack, ten frames of 0.1 s could fall short of a second.
    constexpr double Slack = 1e-6;
    strand.Unscaled = _unscaled;
    // Not-a-number counts as no time; it would never be reached.
    strand.WakeTime = strand.Now() + (_seconds > 0 ? _seconds : 0) - Slack;
    strand.WaitFrame = strand.Time.Frame();
    strand.IsWaiting = true;
}

bool TaskHandle::IsRunning() const {
    return _strand && !_strand->IsOrphaned();
}

void TaskHandle::Stop() {
    if (_strand) _strand->End();
}

Scheduler::Scheduler(const Clock& clock, Log& log) : _clock(clock), _log(log) {}

Scheduler::~Scheduler() {
    StopAll();
}

TaskHandle Scheduler::Start(const Tracked& owner, Task<> task) {
    detail::Strand& strand = *_strands.emplace_back(std::make_unique<detail::Strand>(_clock, owner.Life()));
    strand.Innermost = task._promise;
    strand.Innermost->Home = &strand;
    strand.Root = std::move(task);
    Resume(strand);
    return TaskHandle(strand);
}

void Scheduler::Run() {
    // By index, since a task may start others.
    for (size_t i = 0; i < _strands.size(); ++i) {
        detail::Strand& strand = *_strands[i];
        if (!strand.IsAlive()) continue;
        if (strand.IsOrphaned()) {
            strand.End();
        } else if (_clock.Frame() > strand.WaitFrame && strand.Now() >= strand.WakeTime) {
            Resume(strand);
        }
    }
    std::erase_if(_strands, [](const auto& strand) { return !strand->IsAlive(); });
}

void Scheduler::Resume(detail::Strand& strand) {
    strand.IsWaiting = false;
    strand.IsResuming = true;
    // Each turn runs one frame until it waits, awaits another task or returns to its caller.
    while (strand.Innermost && strand.IsAlive() && !strand.IsWaiting && !strand.IsOrphaned()) {
        detail::PromiseBase& frame = *strand.Innermost;
        frame.Frame.resume();
        if (!frame.Frame.done()) continue;
        strand.Innermost = frame.Caller;
        if (!frame.Caller && frame.Error) _log.Guard([&] { std::rethrow_exception(frame.Error); });
    }
    strand.IsResuming = false;
    if (!strand.IsWaiting || !strand.IsAlive()) strand.End();
}

void Scheduler::StopAll() {
    for (size_t i = 0; i < _strands.size(); ++i) _strands[i]->End();
}

size_t Scheduler::TaskCount() const {
    return std::ranges::count_if(_strands, [](const auto& strand) { return strand->IsAlive(); });
}

}  // namespace engine
