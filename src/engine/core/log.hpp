#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. It keeps nothing itself: lines go to the sinks.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void AddSink(Sink sink) { _sinks.push_back(std::move(sink)); }

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) {
        ++_errorCount;
        Write(LogLevel::Error, text);
    }
    int ErrorCount() const { return _errorCount; }

    // Runs one call of the frame loop: a failure is logged and ends only that call.
    template <class Call>
    bool Guard(Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            Error(error.what());
            return false;
        }
    }

private:
    void Write(LogLevel level, std::string_view text) {
        for (const Sink& sink : _sinks) sink(level, text);
    }

    std::vector<Sink> _sinks;
    int _errorCount = 0;
};

}  // namespace engine
