#pragma once

#include "engine/kind.hpp"

namespace driftpop::kind {

/// The flying pieces of a one-cell brick. Make it at the brick's own position.
extern const Kind& trap_brick_explo;
/// The pieces of a crumbling brick that does not come back.
extern const Kind& object12011;
/// The splinters of a falling spike.
extern const Kind& object166;
/// The sparks round a bumped switch.
extern const Kind& object462;

}  // namespace driftpop::kind
