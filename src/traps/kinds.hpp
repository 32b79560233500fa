/*
 * Declares the single call that registers the traps, and the per-family functions behind it. A
 * family can keep its classes and kinds private to its own source file, since its function here is
 * enough to bring them into the catalog.
 */
#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_trap_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_big_falling_blocks(Catalog& catalog);
void add_canon_shots(Catalog& catalog);
void add_canons(Catalog& catalog);
void add_chained_balls(Catalog& catalog);
void add_crumbling_bricks(Catalog& catalog);
void add_crushers(Catalog& catalog);
// The debris kinds also have references in their own header, because other families spawn them
// directly.
void add_debris(Catalog& catalog);
void add_falling_spikes(Catalog& catalog);
void add_falling_weights(Catalog& catalog);
void add_fire_bars(Catalog& catalog);
void add_fire_circles(Catalog& catalog);
void add_fish_platform(Catalog& catalog);
void add_floats(Catalog& catalog);
void add_gates(Catalog& catalog);
void add_knock_switches(Catalog& catalog);
void add_lasers(Catalog& catalog);
void add_maces(Catalog& catalog);
void add_moving_blocks(Catalog& catalog);
void add_path_saws(Catalog& catalog);
void add_pop_up_platforms(Catalog& catalog);
void add_pop_up_rows(Catalog& catalog);
void add_rising_hazard(Catalog& catalog);
void add_saws(Catalog& catalog);
void add_sinking_blocks(Catalog& catalog);
void add_sinking_platform(Catalog& catalog);
void add_swords(Catalog& catalog);
void add_tongue_bridges(Catalog& catalog);
void add_waypoint_blocks(Catalog& catalog);

}  // namespace driftpop
