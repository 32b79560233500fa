#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kind.hpp"

/// What the kinds need of a room, where their families keep it to themselves. Kinds are given as room
/// files give them: by name, several with spaces between, perhaps with the shell's wildcards.
namespace driftpop::check {

std::vector<std::string> words(std::string_view names);
bool is_named(const Kind& kind, std::string_view names);

namespace names {
constexpr std::string_view zone = "never_deactive";
constexpr std::string_view start = "char_circle";
constexpr std::string_view exit = "obj_black_hole";
constexpr std::string_view chests = "char_chest_*";
constexpr std::string_view prizes = "star obj_coin";
constexpr std::string_view brick_slaves = "trap_brick_coin_slave*";
constexpr std::string_view bosses = "dino_make buffter_fly_make optipus_make";
}  // namespace names

/// Where a kind looks for its partner.
enum class Where {
    in_zone,
    in_zone_alone,  ///< two would both drive it
    same_cell,      ///< and the partner serves no other
    next_cell,
    two_cells_aside,
    both_sides,
    above_and_below,
    above,
    anchor_above,  ///< within `anchor_reach`, over its position
    winch_above,   ///< within `winch_reach`, over its right cell
};
constexpr int anchor_reach = 128;  // units
constexpr int winch_reach = 320;   // units

struct Need {
    std::string_view kinds;
    std::string_view partners;  ///< any one of them will do
    Where where = Where::in_zone;
    bool mutual = false;  ///< the partners need the kinds just as much
};
std::span<const Need> needs();

struct PathNeed {
    std::string_view path;
    std::string_view kinds;
};
std::span<const PathNeed> path_needs();

}  // namespace driftpop::check
