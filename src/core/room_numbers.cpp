/*
 * Converts between room numbers, file names and levels, with room_name as the single source of the
 * naming.
 */
#include "core/room_numbers.hpp"

#include <algorithm>
#include <array>

namespace driftpop {

std::string room_name(int number) {
    constexpr std::array screens{"boot", "world_map", "start_screen", "room_policy", "character_room"};
    // Number 4 gives level 0 and so the last screen; 5 gives room_1. A negative number makes at()
    // throw.
    const int level = number - room_number::of_level(0);
    return level > 0 ? "room_" + std::to_string(level) : screens.at(number);
}

int number_of_room(std::string_view name) {
    for (int number = 0; number <= room_number::last; ++number) {
        if (room_name(number) == name) return number;
    }
    return -1;
}

int level_of_room(std::string_view name) {
    // An unknown room gives -1 - 4 = -5, which the lower bound turns into 0, as it does for the
    // screens.
    return std::max(0, number_of_room(name) - room_number::of_level(0));
}

}  // namespace driftpop
