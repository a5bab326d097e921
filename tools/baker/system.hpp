#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that a running game never reads half of it.
void WriteFile(const Path& file, std::string_view content);

/// The entries of a folder in name order, hidden ones aside; none when there is no such folder.
std::vector<Path> ListFolder(const Path& folder);

/// Runs a program, with no shell in between, and returns what it printed. Throws that when it fails.
std::string RunTool(std::vector<std::string> command);

/// Calls `work` for each index below `count` on all cores, then throws every failure as one.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// Runs `work`, putting `source` in front of the message of whatever it throws.
template <typename Work>
auto Blaming(const std::string& source, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(source + ": " + error.what());
    }
}

/// Keeps other bakers out of a folder for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace baker
