#pragma once

#include "engine/probe.hpp"

/// The level lines with which a block feels what is on it or under it.
namespace driftpop {

/// The line across a box, so many units above its top edge. Whoever stands on the box meets it.
inline Probe top_line(const Box& box, double above = 0) {
    return across(box.left, box.right, box.top - above);
}

inline Probe bottom_line(const Box& box, double below = 0) {
    return across(box.left, box.right, box.bottom + below);
}

/// The line that the hero's head meets when he bumps a block from below.
inline Probe bump_line(const Box& box) {
    return across(box.left, box.right - 1, box.bottom + 2);
}

}  // namespace driftpop
