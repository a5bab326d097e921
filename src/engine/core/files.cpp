#include "engine/core/files.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Makes writers to one folder, in any process, take turns. Where it cannot be locked they go ahead regardless.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& file)
        : _folder(open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (flock(_folder, LOCK_EX) != 0 && errno == EINTR) continue;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (_folder >= 0) close(_folder);
    }

    // Makes a rename in the folder outlast a loss of power.
    void Sync() const { fsync(_folder); }

private:
    int _folder;
};

// Where a replacement is written before it takes the file's place.
std::string TemporaryOf(const std::string& path) {
    return path + ".tmp";
}

}  // namespace

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    std::string contents;
    char block[1 << 14];
    while (const size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0)
        contents.append(block, count);
    if (!file || std::ferror(file.get())) {
        throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
    }
    return contents;
}

void ReplaceFile(const std::string& path, std::string_view contents) {
    const FolderLock folder(path);
    const std::string temporary = TemporaryOf(path);
    const File file(std::fopen(temporary.c_str(), "wb"));
    const bool replaced = file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                          std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                          std::rename(temporary.c_str(), path.c_str()) == 0;
    if (replaced) return folder.Sync();
    const int cause = errno;
    if (file) std::remove(temporary.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path);
}

bool RemoveUnfinishedReplacement(const std::string& path) {
    // Taking the folder's turn, so that another game's replacement that is under way is never touched.
    const FolderLock folder(path);
    const std::string temporary = TemporaryOf(path);
    std::error_code error;
    // Whatever else has its name, a replacement did not leave.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, error))) return false;
    return std::filesystem::remove(temporary, error);
}

}  // namespace engine
