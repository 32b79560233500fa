#pragma once

#include <vector>

#include "engine/instance.hpp"

namespace driftpop {

/// Where a moving one-way block comes to rest at one end of its way.
struct Dock {
    Box box;               ///< the block's box there
    bool upright = false;  ///< it runs up and down
    int heading = 0;       ///< +1 toward the right or down, -1 toward the left or up
};

/// The ends of a moving block's way, by its own law against the markers of its room, from where it
/// stands now. A slave goes by the first master of its kind in the room; a slave whose base finds its
/// own way goes by its own markers. Empty for anything else, and for a block that never turns.
std::vector<Dock> docks_of(Instance& block);

}  // namespace driftpop
