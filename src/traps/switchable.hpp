#pragma once

#include "engine/instance.hpp"

/// What knock slaves, gates, tongue bases and the gates of an arena share.
namespace driftpop {

/// Makes a piece of ground solid, or so absent that no contact test finds it.
inline void set_solid(Instance& ground, bool solid) {
    ground.body().set_on(solid);
    if (solid) {
        ground.wake();
    } else {
        ground.suspend();
    }
}

/// Stops an animation that has just ended on the frame at which it ended, whichever way it ran.
inline void hold_end_frame(Instance& instance) {
    instance.hold_frame(instance.image_speed > 0 ? instance.picture->frames - 1 : 0);
}

}  // namespace driftpop
