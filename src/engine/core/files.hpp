#pragma once

#include <string>
#include <string_view>

namespace engine {

// The whole file. A failure throws, naming the file.
std::string ReadFile(const std::string& path);

// Replaces the file through a flushed temporary file and a rename, so that it always holds the old
// contents or the new. A failure throws and leaves the old file.
void ReplaceFile(const std::string& path, std::string_view contents);

// Removes the temporary file that a replacement cut short by a kill or a loss of power left beside the file, and
// leaves the file itself, which holds its old contents, as it is. Whether there was one to remove.
bool RemoveUnfinishedReplacement(const std::string& path);

}  // namespace engine
