#pragma once

#include "core/actor.hpp"

namespace driftpop {

namespace kind {
/// Water: it costs the hero a heart at once and sends him back to where he last stood.
extern const Kind& watter_a;
/// The splash. Its position is 16 units under the surface.
extern const Kind& watter_blast;
}  // namespace kind

constexpr int splash_depth = 250;

/// Something has fallen into `water` at `x`.
void splash(const Instance& water, double x, int depth = splash_depth);

}  // namespace driftpop
