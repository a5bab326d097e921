#pragma once

#include "playtest/playtest.hpp"
#include "support/test_engine.hpp"

namespace test {

// The real game, for a test that any unexpected error should fail.
using TestGame = Strict<Playtest>;

}  // namespace test
