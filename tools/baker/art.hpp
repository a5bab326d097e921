#pragma once

#include "baker/store.hpp"

namespace baker {

/// Bakes each folder of sheets into an atlas, and lists every sprite in sprites.json.
void BakeArt(const Path& art, Cache& cache, Output& output);

}  // namespace baker
