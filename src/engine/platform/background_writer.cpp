/*
 * Passes contents from callers to a writing thread through one slot, guarded by a mutex. Write
 * replaces what is in the slot and wakes the thread, which empties it and writes with the mutex
 * released. Failed contents go back into the slot for another try after a delay.
 */
#include "engine/platform/background_writer.hpp"

#include <chrono>
#include <utility>

#include "engine/core/files.hpp"

namespace engine {
namespace {

constexpr std::chrono::milliseconds RetryDelay{500};

// Empty when the write succeeds.
std::string FailureOfWriting(const std::string& file, const std::string& contents) {
    try {
        ReplaceFile(file, contents);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// The thread is the last member, so it starts after the others are built and is joined before they
// are destroyed.
BackgroundWriter::BackgroundWriter(std::string file)
    : _file(std::move(file)), _thread([this](std::stop_token stop) { Work(stop); }) {}

void BackgroundWriter::Write(std::string contents) {
    const std::lock_guard lock(_mutex);
    _unwritten = std::move(contents);
    _isDue = true;
    _changed.notify_all();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    // A write already under way may carry older contents, so it must end before the newest are
    // made due.
    _changed.wait(lock, [this] { return !_isWriting; });
    _isDue = _unwritten.has_value();
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_isDue && !_isWriting; });
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_isFailureNew, false) ? std::optional(_failure) : std::nullopt;
}

void BackgroundWriter::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    const auto isDue = [this] { return _isDue; };
    while (true) {
        // Leftover contents from a failure end the wait after 500 ms even if nothing is due;
        // otherwise the thread sleeps until woken.
        _unwritten ? _changed.wait_for(lock, stop, RetryDelay, isDue) : _changed.wait(lock, stop, isDue);
        if (stop.stop_requested()) return;

        std::string contents = *std::exchange(_unwritten, std::nullopt);
        _isDue = false;
        _isWriting = true;
        lock.unlock();
        std::string failure = FailureOfWriting(_file, contents);
        lock.lock();
        _isWriting = false;

        // Contents that arrived during the write are newer and must not be overwritten.
        if (!failure.empty() && !_unwritten) _unwritten = std::move(contents);
        // Failing twice with one message reports it once; a success in between makes it new again.
        if (failure != _failure) _isFailureNew = !failure.empty();
        _failure = std::move(failure);
        _changed.notify_all();
    }
}

}  // namespace engine
