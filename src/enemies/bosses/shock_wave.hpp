#pragma once

#include "engine/room.hpp"

namespace driftpop {

/// Sends a wave both ways from a point on the floor's top edge. It runs as far as the floor is level.
void start_shock_wave(Room& room, Vec2 from);

}  // namespace driftpop
