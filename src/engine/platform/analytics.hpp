#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

// Records named events, one line of JSON each, in a file. Nothing leaves the device.
class Analytics {
public:
    struct Parameter {
        std::string Name;
        std::variant<int, bool, std::string> Value;
    };

    Analytics(std::string file, Log& log) : _file(std::move(file)), _log(log) {}

    // A line that cannot be written is a warning in the log: the game is not to suffer for it.
    void Report(std::string_view event, const std::vector<Parameter>& parameters);

    const std::string& File() const { return _file; }

private:
    std::string _file;
    Log& _log;
};

// Where an install came from. Start-up waits for it; with no network to ask, it is ready from the first.
class Attribution {
public:
    bool IsInitialized() const { return _isInitialized; }
    void SetInitialized(bool initialized) { _isInitialized = initialized; }

private:
    bool _isInitialized = true;
};

}  // namespace engine
