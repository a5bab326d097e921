#pragma once

#include <filesystem>

namespace baker {

struct Folders {
    std::filesystem::path Assets;
    std::filesystem::path Output;
    /// A cache that other checkouts use too, and that is therefore never pruned. When this is
    /// empty, the cache lies in the output folder and keeps only what the current sources need.
    std::filesystem::path SharedCache;
};

/// Brings the baked art, sound and fonts up to date with their sources, and returns the number of
/// files written or removed. A faulty source throws, by name, and leaves the output as it was.
int Bake(const Folders& folders);

}  // namespace baker
