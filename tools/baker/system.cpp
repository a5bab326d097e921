/*
 * Wraps the system calls that the baker rests on: whole-file reads and writes, sorted folder
 * listings, outside tools with their output captured, a parallel loop and a folder lock. RunTool
 * turns a failing command into an exception, and ParallelFor gathers the messages of failed items
 * into one exception on the calling thread.
 */
#include "baker/system.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace baker {
namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; (size = read(descriptor, block.data(), block.size())) > 0;) {
        text.append(block.data(), static_cast<std::size_t>(size));
    }
    return text;
}

}  // namespace

std::string ReadFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The rename swaps the finished draft in at once, so a failed write leaves the old file whole.
    const Path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, and a full disk may show only then, so the check has to come
    // after it.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

std::vector<Path> ListFolder(const Path& folder) {
    std::vector<Path> entries;
    // A missing folder counts as an empty one.
    if (!std::filesystem::is_directory(folder)) return entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with('.')) entries.push_back(entry.path());
    }
    // The system lists entries in no fixed order, and BakeSound needs equal stems side by side.
    std::ranges::sort(entries);
    return entries;
}

std::string RunTool(std::vector<std::string> command) {
    // The extra element is the null that ends the argument list. The pointers lead into command,
    // whose words must stay unchanged until the tool has started.
    std::vector<char*> arguments(command.size() + 1, nullptr);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    // Close-on-exec, or a tool started by another thread would hold this pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy is open, the pipe has no end and the read below would wait for ever. Reading
    // comes before waitpid, since a tool that fills the pipe stops until somebody empties it.
    close(writeEnd);
    std::string output = ReadToEnd(readEnd);
    close(readEnd);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // The status is nonzero for a failing exit code and also for a tool ended by a signal.
    if (waitpid(process, &status, 0) != process || status != 0) {
        output.erase(output.find_last_not_of('\n') + 1);
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
    }
    return output;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Each index has its own slot, so threads need no lock and messages come out in index order.
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                // An exception that left a worker thread would end the program.
                failures[index] = error.what();
            }
        }
    };
    {
        // The calling thread takes turns too, so 8 threads mean 7 workers, and an unknown core
        // count of 0 means none. Leaving this block joins the workers, so failures is complete
        // when it is read.
        const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < threads) workers.emplace_back(takeTurns);
        takeTurns();
    }
    std::erase(failures, "");
    if (!failures.empty()) throw std::runtime_error(fmt::to_string(fmt::join(failures, "\n")));
}

// Close-on-exec keeps tools from inheriting the descriptor, which would hold the lock for as long
// as they run.
FolderLock::FolderLock(const Path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), folder.string());
    // Waits for as long as another baker holds the folder. Closing the descriptor lets the lock
    // go.
    flock(_descriptor, LOCK_EX);
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace baker
