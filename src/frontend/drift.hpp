#pragma once

#include "engine/room.hpp"

namespace driftpop {

/// Lets a layer scroll by itself, at so many units a frame, for as long as the room lasts.
inline void drift_left(Room& room, std::string_view layer_name, double speed) {
    if (Layer* layer = room.layer(layer_name)) layer->drift = {-speed, 0};
}

}  // namespace driftpop
