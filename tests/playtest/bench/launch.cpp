/*
 * Starts programs as child processes and measures how long they take to report ready and how much
 * memory they reach. A child's output or log goes to a file, which is polled until an expected
 * line turns up; the polling is what ends the clock. Where neither an X nor a Wayland display is
 * set, a private X server is started first and its address goes into this process's environment,
 * which later children inherit.
 */
#include "playtest/bench/launch.hpp"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// Waits for a line that starts with `text`, and returns it.
std::string AwaitLine(const std::string& file, const std::string& text, const std::string& writer) {
    for (const auto end = Steady::now() + 30s; Steady::now() < end; std::this_thread::sleep_for(1ms)) {
        std::ifstream lines(file);
        // A last line without its newline sets eof and is passed over, so a half-written line is
        // never returned; the next poll reads the file afresh.
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (line.starts_with(text)) return line;
        }
    }
    throw std::runtime_error(writer + " did not get ready");
}

}  // namespace

Process::Process(std::vector<std::string> command, const std::string& output) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (!output.empty())
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    // Reports failure by its return value, not by errno. The pointers in `arguments` lead into
    // `command`, which must stay unchanged until this call is done.
    const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    kill(_id, SIGTERM);
    // Waits for the child to be gone, so that it leaves no zombie.
    waitpid(_id, nullptr, 0);
}

double Process::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(_id) + "/status");
    for (std::string word; status >> word;) {
        // The kernel gives the peak resident size in kB: 204800 becomes 200.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The program has ended");
}

Launcher::Launcher() {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    const std::string output = _folder / "display";
    _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "2048x2048x24"},
                    output);
    // An empty text matches the first complete line, here the display's number: "99" becomes
    // ":99".
    setenv("DISPLAY", (":" + AwaitLine(output, "", "Xvfb")).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

LaunchCost Launcher::Launch(std::vector<std::string> command, const std::string& log,
                            const std::string& readyText) const {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    // A log left from an earlier run could hold the ready text and end the wait at once.
    std::filesystem::remove(log);

    const Steady::time_point start = Steady::now();
    const Process process(command);
    AwaitLine(log, readyText, command[0]);
    const std::chrono::duration<double, std::milli> time = Steady::now() - start;
    std::this_thread::sleep_for(1s);
    return {time.count(), process.PeakMegabytes()};
}

}  // namespace test
