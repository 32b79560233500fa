#pragma once

#include "engine/room_data.hpp"

namespace driftpop {

/// A room's layer as it stands now.
struct Layer {
    const LayerData* data = nullptr;
    Vec2 offset;
    Vec2 drift;  ///< units a frame
    bool visible = true;
};

}  // namespace driftpop
