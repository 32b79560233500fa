#pragma once

#include "engine/loader/value.hpp"
#include "engine/room_data.hpp"

namespace driftpop::loader {

/// Reads one `[[path]]`. Circles and rounded corners become short straight pieces.
PathData read_path(Value table);

}  // namespace driftpop::loader
