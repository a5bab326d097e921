#include "playtest/bench/launch.hpp"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// A running program, which ends with this object.
class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (posix_spawn(&_id, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("Cannot start " + command[0]);
        }
    }
    Process(const Process&) = delete;
    ~Process() {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    double PeakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(_id) + "/status");
        for (std::string word; status >> word;) {
            if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
        }
        throw std::runtime_error("The program has ended");
    }

private:
    pid_t _id = 0;
};

bool HasLine(const std::string& file, const std::string& text) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line == text) return true;
    }
    return false;
}

}  // namespace

LaunchCost Launch(std::vector<std::string> command, const std::string& log, const std::string& readyText) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::filesystem::remove(log);

    const Steady::time_point start = Steady::now();
    const Process process(command);
    while (!HasLine(log, readyText)) {
        if (Steady::now() - start > 30s) throw std::runtime_error(command[0] + " did not get ready");
        std::this_thread::sleep_for(1ms);
    }
    const std::chrono::duration<double, std::milli> time = Steady::now() - start;
    std::this_thread::sleep_for(1s);
    return {time.count(), process.PeakMegabytes()};
}

}  // namespace test
