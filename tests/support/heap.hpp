#pragma once

#include <cstddef>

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

}  // namespace test
