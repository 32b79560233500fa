#pragma once

#include "engine/instance.hpp"

namespace driftpop::kind {

/// Parent of the big blocks that hang or fall, until they settle as ground.
extern const KindOf<Instance> big_block;

/// Big blocks, 64 and 48 wide, that exist under these names until they begin to fall.
extern const Kind& trap_big_block_fall_active;
extern const Kind& trap_big_block_fall_active31;

}  // namespace driftpop::kind
