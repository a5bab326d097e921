#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// Keeps one file up to date from a thread of its own. Only the newest contents count, and a write
// that fails is tried again until one succeeds.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::string file);

    void Write(std::string contents);
    // Waits until the newest contents have been written or tried once more.
    void Flush();
    // Why writing fails, once for each run of failures with one cause.
    std::optional<std::string> TakeFailure();

private:
    void Work(std::stop_token stop);

    std::string _file;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<std::string> _unwritten;
    bool _isDue = false;
    bool _isWriting = false;
    std::string _failure;
    bool _isFailureNew = false;
    std::jthread _thread;
};

}  // namespace engine
