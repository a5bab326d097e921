#pragma once

#include <string>

namespace engine {

// Where a game finds what it is made of, and where it keeps what it writes.
struct Folders {
    std::string Assets;
    std::string Baked;
    std::string Data;

    // The assets and baked folders of the tree that the running executable was built in.
    static Folders BesideExecutable(std::string data);
};

// The user's data folder for an application; it is made if need be.
std::string UserDataFolder(const char* application);

}  // namespace engine
