#pragma once

#include "engine/kind.hpp"

namespace driftpop::kind {

/// The float that a knock float's first bump raises. While it drops back it is of another kind.
extern const Kind& trap_float1_down;

}  // namespace driftpop::kind
