#pragma once

#include <string_view>

#include "engine/core/log.hpp"

namespace engine {

// What the process will exit with.
class ExitStatus {
public:
    explicit ExitStatus(Log& log) : _log(log) {}

    // Records a failure that the game cannot go on from; the reason reaches the log and standard
    // error. Frames go on until the player closes the window, so that the game can show it too.
    void Fail(std::string_view reason) {
        _code = 1;
        _log.Error(reason);
    }
    int Code() const { return _code; }

private:
    Log& _log;
    int _code = 0;
};

}  // namespace engine
