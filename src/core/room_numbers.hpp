#pragma once

#include <string>
#include <string_view>

namespace driftpop {

constexpr int level_count = 30;
constexpr int levels_per_world = 10;

/// The rooms in their order.
namespace room_number {
constexpr int boot = 0;
constexpr int world_map = 1;
constexpr int title = 2;
constexpr int policy = 3;
constexpr int characters = 4;
constexpr int of_level(int level) {
    return level + characters;
}
constexpr int last = of_level(level_count);
}  // namespace room_number

/// The name of a room's file, for a number from `boot` to `last`.
std::string room_name(int number);
/// -1 for a room that is not one of the game's.
int number_of_room(std::string_view name);
/// 1 to 30; 0 for a room that is no level.
int level_of_room(std::string_view name);

}  // namespace driftpop
