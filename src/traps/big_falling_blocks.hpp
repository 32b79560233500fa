#pragma once

#include "engine/kind.hpp"

namespace driftpop::kind {

/// Big blocks, 64 and 48 wide, that exist under these names until they begin to fall.
extern const Kind& trap_big_block_fall_active;
extern const Kind& trap_big_block_fall_active31;

}  // namespace driftpop::kind
