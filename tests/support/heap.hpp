#pragma once

#include <cstddef>
#include <fstream>
#include <string>

#include <malloc.h>

// Null unless a sanitizer has taken the place of malloc.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace test {

// What the process has allocated and not yet freed, on every thread.
inline size_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Whether malloc is the GNU C library's own, which gives what is freed back to the system only when asked.
inline bool IsHeapGlibcs() {
#if defined(__GLIBC__)
    return !__sanitizer_get_current_allocated_bytes;
#else
    return false;
#endif
}

// What the system holds in memory for the process that no file backs: its heaps and its threads' stacks. 0 where the
// system does not say.
inline size_t ResidentHeapBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stoul(line.substr(line.find_first_not_of(' ', 8))) << 10;
    }
    return 0;
}

}  // namespace test
