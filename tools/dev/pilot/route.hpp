#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dev/pilot/beats.hpp"

namespace driftpop::pilot {

/// One entry of a room's route, as rooms/README.md describes them.
struct Leg {
    enum class Task { pass, stand, star, chest, bump, wait, keys, arena, boss, exit };

    Task task = Task::exit;
    std::string text;  ///< as the room file has it
    int line = 0;
    Vec2 corner;  ///< of its cell
    int frames = 0;
    Beats keys;
};

/// From the text of a room file. It ends with the exit. Throws RoomError.
std::vector<Leg> parse_route(std::string_view room_text, const std::string& file);

}  // namespace driftpop::pilot
