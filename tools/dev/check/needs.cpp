/*
 * Two constant tables say which kinds cannot work without others, and a small matcher decides
 * whether a kind's name falls under a list of patterns. The lists stay plain text in the tables
 * and are split into words at the time of use. The partner rule walks the first table through
 * needs() and hands the two lists of a row on unsplit, a second time with the sides swapped where
 * the row is mutual. A new dependency between kinds is therefore a new row, as long as an existing
 * Where describes the place to look in.
 */
#include "dev/check/needs.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>

namespace driftpop::check {
namespace {

using enum Where;
// Lets a row end in a word instead of a bare true. A row that leaves this member out is one-sided,
// and a row of just two strings also gets in_zone from the struct's default: trap_light_A* needs a
// trap_baseA in the room, but a trap_baseA alone is no finding.
constexpr bool mutual = true;

// clang-format off
constexpr Need need_table[] = {
    // Slaves and their masters.
    {"trap_saw_go_right",            "trap_saw_go_left",          in_zone_alone},
    {"trap_saw_go_right1",           "trap_saw_go_left1",         in_zone_alone},
    {"trap_saw_go_right2",           "trap_saw_go_left2",         in_zone_alone},
    {"trap_saw_go_right3",           "trap_saw_go_left3",         in_zone_alone},
    {"trap_saw_go_down1",            "trap_saw_go_up1",           in_zone_alone},
    {"trap_saw_go_down2",            "trap_saw_go_up2",           in_zone_alone},
    {"trap_saw_go_down3",            "trap_saw_go_up3",           in_zone_alone},
    {"trap_saw_go_down_slave",       "trap_saw_go_up_master",     in_zone_alone},
    {"trap_saw_go_down_slave1",      "trap_saw_go_up_master1",    in_zone_alone},
    {"trap_saw_go_down_slave2",      "trap_saw_go_up_master2",    in_zone_alone},
    {"trap_saw_go_down_slave3",      "trap_saw_go_up_master3",    in_zone_alone},
    {"trap_saw_go_left_pair_slave",  "trap_saw_go_left_pair",     in_zone_alone},
    {"trap_block_go_leftA",          "trap_block_go_rightA",      in_zone_alone},
    {"trap_block_go_leftA1",         "trap_block_go_rightA1",     in_zone_alone},
    {"trap_block_go_right_pair",     "trap_block_go_right1_pair", in_zone_alone},
    {"trap_block_go_down",           "trap_block_go_up",          in_zone_alone},

    // What takes turns.
    {"trap_canon20_pairA",           "trap_canon20_pairB",        in_zone, mutual},
    {"trap_canon21_pairA",           "trap_canon21_pairB",        in_zone, mutual},
    {"trap_canon_up_20_A",           "trap_canon_up_20_B",        in_zone, mutual},
    {"trap_sword",                   "trap_sword_pair",           in_zone, mutual},
    {"trap_srow_line_pairA",         "trap_srow_line_pairB",      in_zone, mutual},
    {"trap_block_popA",              "trap_block_popB",           in_zone, mutual},
    {"trap_float",                   "trap_float1",               in_zone, mutual},
    {"trap_fall",                    "trap_fall_hold_A",          in_zone, mutual},
    {"obj_super_fish_a",             "obj_super_fish_b",          in_zone, mutual},
    {"trap_crusher",                 "trap_crusher_delay",        two_cells_aside, mutual},
    {"trap_ball_up1",                "trap_ball_up trap_ball_up1", two_cells_aside},
    {"trap_srow_line",               "trap_srow_line",            next_cell},

    // Switches and what they work.
    {"trap_knockA_slave[AB]",        "trap_knockA",               in_zone, mutual},
    {"trap_knockA_slave[AB]1",       "trap_knockA1",              in_zone, mutual},
    {"trap_knockA_slave[AB]2",       "trap_knockA2",              in_zone, mutual},
    {"trap_button_block_15 trap_button_block_151", "trap_button_15", in_zone, mutual},
    {"trap_float1_down",             "trap_knock_float"},
    {"trap_knock_float",             "trap_float_up trap_float1_down"},
    {"trap_button_saw_dir_room23",   "trap_saw_room23_make"},
    {"trap_light_A*",                "trap_baseA"},
    {"trap_death_move",              "object205",                 in_zone, mutual},
    {"boss_brick",                   names::bosses,               in_zone, mutual},

    // Looks and their bodies.
    {"trap_knockA_slave* boss_brick", "block_knock",              same_cell},
    {"trap_button_block_15",         "trap_button_block_am_15",   same_cell, mutual},
    {"trap_button_block_151",        "trap_button_block_am_151",  same_cell, mutual},
    {names::brick_slaves,            "block",                     same_cell},

    // Anchors and stop markers.
    {"trap_ball_up trap_ball_up1",   "trap_ball_delete",          anchor_above},
    {"trap_block_down",              "trap_block_down_delete",    winch_above},
    {"trap_saw_go_left trap_saw_go_left[123] trap_saw_go_left_pair trap_block_go_left trap_block_go_right*",
                                     "block_stop_trap",           both_sides},
    {"trap_saw_go_up* trap_saw_go_down trap_saw_go_down_room_6 trap_block_go_up",
                                     "block_stop_trap",           above_and_below},
    {"trap_float trap_float1 trap_float_up trap_float1_down",
                                     "block_stop_trap",           above},
    {"obj_fly obj_fly_behide obj_fly_go_left obj_fly_go_right buffter_fly_make optipus_make",
                                     "block_stop_obj",            both_sides},
    {"obj_fly_go_top obj_fly_go_botton", "block_stop_obj",        above_and_below},
};

// Stars are used with care here, because many names begin alike. trap_saw_follow_path1* would also
// match trap_saw_follow_path12, which belongs to path4, so path0_room6 spells out its three kinds.
// The same goes for the bare trap_saw_follow_path under path4.
constexpr PathNeed path_table[] = {
    {"path0_room6", "trap_saw_follow_path1 trap_saw_follow_path11 trap_saw_follow_path111"},
    {"path1",       "trap_saw_follow_room8*"},
    {"path2",       "trap_saw_follow_room71_x*"},
    {"path3",       "trap_saw_room23_make"},
    {"path4",       "trap_saw_follow_path trap_saw_follow_path12*"},
    {"path5",       "trap_saw_follow_path5*"},
    {"path9",       "trap_fired_cir_make"},
    {"path10",      "trap_fired_cir_make1"},
    {"path11",      "trap_saw_follow_path97 trap_saw_follow_path971*"},
    {"path12",      "trap_saw_follow_path972*"},
};
// clang-format on

}  // namespace

// Splits at white space, so a run of blanks counts as one and an empty list gives no words. The
// strings own their text and may outlive the view passed in.
std::vector<std::string> words(std::string_view names) {
    std::vector<std::string> found;
    // The inner braces matter: with round brackets in their place this would declare a function
    // named list, not a stream.
    std::istringstream list{std::string(names)};
    for (std::string word; list >> word;) found.push_back(word);
    return found;
}

// One matching pattern is enough, and an empty list matches nothing. A pattern has to fit the
// whole name: trap_fall does not match trap_fall_hold_A.
bool is_named(const Kind& kind, std::string_view names) {
    // fnmatch reads up to a terminating zero, which a string's c_str() guarantees.
    const std::string name(kind.name());
    return std::ranges::any_of(words(names), [&](const std::string& pattern) {
        // Zero means a match; both a mismatch and an error give another value and count as no
        // match. So trap_knockA_slave[AB] takes trap_knockA_slaveA but not trap_knockA_slaveA1,
        // which has its own row and its own master.
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    });
}

// The span looks into a constant of static lifetime, so callers may keep it.
std::span<const Need> needs() {
    return need_table;
}

std::span<const PathNeed> path_needs() {
    return path_table;
}

}  // namespace driftpop::check
