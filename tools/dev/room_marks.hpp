#pragma once

#include "engine/draw_list.hpp"
#include "engine/room.hpp"

namespace driftpop {

enum class Marks {
    start_only,  ///< where the hero comes in
    all,         ///< also a ruler, the paths, and the boxes and names of what has no picture
};

/// Draws on the overlay of a picture of the room what a level designer cannot see in the game.
void draw_room_marks(DrawList& list, Room& room, Marks marks);

}  // namespace driftpop
