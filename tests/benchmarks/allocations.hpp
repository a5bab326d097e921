#pragma once

#include <cstddef>

namespace test {

// How often this thread has called operator new.
size_t AllocationCount();

}  // namespace test
