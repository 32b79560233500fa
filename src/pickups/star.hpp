#pragma once

#include "engine/kind.hpp"

namespace driftpop::kind {

/// A level's one star; its position is its middle. It counts once the exit hole has banked it.
extern const Kind& star;
/// A white silhouette that turns into the star.
extern const Kind& star_flash;

}  // namespace driftpop::kind
