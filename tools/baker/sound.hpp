#pragma once

#include "baker/store.hpp"

namespace baker {

/// Bakes each score (NAME.abc) and recipe (NAME.sox) of the folder into sound/NAME.ogg.
void BakeSound(const Path& sound, Cache& cache, Output& output);

}  // namespace baker
