// libFuzzer's entry points for the target that FUZZ_TARGET names. A finding leaves as an uncaught exception.

#include <algorithm>
#include <cstdint>

#include "fuzz/targets.hpp"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Run(fuzz::TargetNamed(FUZZ_TARGET), {reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::mt19937 random(seed);
    const std::string edited = random() % 4 ? fuzz::Mutate({reinterpret_cast<const char*>(data), size}, random) : "";
    if (edited.empty() || edited.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(edited, data);
    return edited.size();
}
