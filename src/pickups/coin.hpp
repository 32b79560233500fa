#pragma once

#include "core/actor.hpp"

namespace driftpop {

namespace kind {
/// A coin. Its position is the top-left corner of its cell.
extern const Kind& obj_coin;
}  // namespace kind

/// Makes a coin that shows itself after `delay` frames. The hero can take it even before that.
void spawn_delayed_coin(Room& room, Vec2 at, int delay);

}  // namespace driftpop
