/*
 * Declares the rules a level is held to and the one call that runs them. The rules share one
 * signature, which lets check_level keep them as plain function pointers in a table. A new rule
 * needs a declaration here and a row in that table; without the row it is never run.
 */
#pragma once

#include "dev/check/report.hpp"

namespace driftpop::check {

/// Holds a level to every rule below.
Findings check_level(Survey& level);

// essentials.cpp
void has_one_of_each_essential(Survey& level, Report& report);
void start_leaves_room_for_the_view(Survey& level, Report& report);
void followers_have_their_paths(Survey& level, Report& report);

// layers.cpp
void owners_have_their_layers(Survey& level, Report& report);
void layers_have_one_owner(Survey& level, Report& report);
void owners_are_awake_with_their_layers(Survey& level, Report& report);

// space.cpp
void room_is_closed(Survey& level, Report& report);
// Counts what the camera shows around the hero, not just the cells he can reach.
void zones_cover_hero_and_view(Survey& level, Report& report);
// Stays silent when no cell can be reached from the start, since otherwise each goal would be
// reported for one fault.
void goals_are_not_walled_in(Survey& level, Report& report);

// ground.cpp
void placed_things_are_clear_of_ground(Survey& level, Report& report);
void enemies_are_clear_of_ground(Survey& level, Report& report);
void what_bricks_make_is_clear_of_ground(Survey& level, Report& report);
void nothing_is_stamped_over(Survey& level, Report& report);

// partners.cpp
void kinds_have_their_partners(Survey& level, Report& report);
void tongues_have_a_wall(Survey& level, Report& report);
void gated_secrets_have_their_trap(Survey& level, Report& report);
void blockers_lie_on_a_secret(Survey& level, Report& report);
// Gives at most one finding for a blocker.
void blockers_hide_only_what_is_covered(Survey& level, Report& report);

// ferries.cpp
void ferries_dock_flush(Survey& level, Report& report);

// muzzles.cpp
void muzzles_are_clear(Survey& level, Report& report);

// groups.cpp
void rows_lie_in_one_zone(Survey& level, Report& report);
void brick_groups_lie_in_one_zone(Survey& level, Report& report);
void coin_bricks_lie_with_their_grids(Survey& level, Report& report);

// treasure.cpp
void holds_its_share_of_treasure(Survey& level, Report& report);

}  // namespace driftpop::check
