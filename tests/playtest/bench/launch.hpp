#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace test {

// What it takes a program to get ready.
struct LaunchCost {
    double Milliseconds = 0;
    // The most memory it has held by a second later.
    double Megabytes = 0;
};

// A running program, which ends with this object.
class Process {
public:
    // What it prints goes to the file `output`, if one is given.
    explicit Process(std::vector<std::string> command, const std::string& output = "");
    Process(const Process&) = delete;
    ~Process();

    double PeakMegabytes() const;

private:
    int _id = 0;
};

// Starts programs that open a window. Without a desktop it gives them an X server of their own, and dummy sound.
// SDL's offscreen driver would not do: it piles up the frames that nobody sees, and their memory.
class Launcher {
public:
    Launcher();

    // Runs a program that lies beside this one until `log` says that it is ready.
    LaunchCost Launch(std::vector<std::string> command, const std::string& log, const std::string& readyText) const;

private:
    TempFolder _folder;
    std::optional<Process> _server;
};

}  // namespace test
