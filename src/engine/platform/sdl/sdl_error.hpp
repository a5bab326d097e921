#pragma once

#include <string_view>

namespace engine {

// Throws the failure together with SDL's reason for it.
[[noreturn]] void ThrowSdlError(std::string_view failure);

// For the calls that answer with a negative number when they fail.
inline void Require(int result, std::string_view failure) {
    if (result < 0) ThrowSdlError(failure);
}

// For the calls that answer with null.
template <class T>
T* Required(T* result, std::string_view failure) {
    if (!result) ThrowSdlError(failure);
    return result;
}

}  // namespace engine
