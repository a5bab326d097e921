#pragma once

#include <string>
#include <vector>

namespace test {

// What it takes a program to get ready.
struct LaunchCost {
    double Milliseconds = 0;
    // The most memory it has held by a second later.
    double Megabytes = 0;
};

// Runs a program that lies beside this one until `log` says that it is ready. Without a display it is
// given SDL's offscreen video and dummy sound.
LaunchCost Launch(std::vector<std::string> command, const std::string& log, const std::string& readyText);

}  // namespace test
