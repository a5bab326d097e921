#pragma once

#include <string>
#include <string_view>

namespace engine {

// The whole file. A failure throws, naming the file.
std::string ReadFile(const std::string& path);

// Replaces the file through a flushed temporary file and a rename, so that it always holds the old
// contents or the new. A failure throws and leaves the old file.
void ReplaceFile(const std::string& path, std::string_view contents);

}  // namespace engine
