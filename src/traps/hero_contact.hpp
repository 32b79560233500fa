#pragma once

#include "hero/hero.hpp"
#include "traps/edge_lines.hpp"

namespace driftpop {

/// The hero if the probe meets him, else null.
inline Hero* hero_at(Room& room, const Probe& probe) {
    return room.find(kind::char_, probe);
}

/// Whether the hero touches the top edge of a block.
inline bool hero_is_on(const Instance& block) {
    return hero_at(block.room(), top_line(block.box())) != nullptr;
}

}  // namespace driftpop
