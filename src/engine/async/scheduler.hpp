#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Clock;
class Log;

// A started task. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    // Ends the task where it stands; nothing when it has ended. A task that stops itself ends at its next wait.
    void Stop();

private:
    friend class Scheduler;
    explicit TaskHandle(Ref<detail::Strand> strand) : _strand(std::move(strand)) {}

    Ref<detail::Strand> _strand;
};

// Runs the tasks of the frame loop, in the order in which they were started.
class Scheduler {
public:
    Scheduler(const Clock& clock, Log& log);
    ~Scheduler();

    // Runs the task up to its first wait and keeps it going until it ends or its owner is destroyed.
    TaskHandle Start(const Tracked& owner, Task<> task);
    // Resumes the tasks whose wait is over.
    void Run();
    void StopAll();
    size_t TaskCount() const;

private:
    void Resume(detail::Strand& strand);

    const Clock& _clock;
    Log& _log;
    std::vector<std::unique_ptr<detail::Strand>> _strands;
};

}  // namespace engine
