#pragma once

#include "engine/core/describe.hpp"

namespace engine {

// Step holds the start value and jumps at the very end.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, OutQuint, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, OutElastic,
                        OutBounce)

// The curve's value at t, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace engine
