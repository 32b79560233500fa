/*
 * Fills one catalog with the trap kinds by passing it to each family's function in turn. The calls
 * stand in alphabetical order. A new family must be called here as well as declared in the header,
 * or this function leaves its kinds out.
 */
#include "traps/kinds.hpp"

namespace driftpop {

void add_trap_kinds(Catalog& catalog) {
    add_big_falling_blocks(catalog);
    add_canon_shots(catalog);
    add_canons(catalog);
    add_chained_balls(catalog);
    add_crumbling_bricks(catalog);
    add_crushers(catalog);
    add_debris(catalog);
    add_falling_spikes(catalog);
    add_falling_weights(catalog);
    add_fire_bars(catalog);
    add_fire_circles(catalog);
    add_fish_platform(catalog);
    add_floats(catalog);
    add_gates(catalog);
    add_knock_switches(catalog);
    add_lasers(catalog);
    add_maces(catalog);
    add_moving_blocks(catalog);
    add_path_saws(catalog);
    add_pop_up_platforms(catalog);
    add_pop_up_rows(catalog);
    add_rising_hazard(catalog);
    add_saws(catalog);
    add_sinking_blocks(catalog);
    add_sinking_platform(catalog);
    add_swords(catalog);
    add_tongue_bridges(catalog);
    add_waypoint_blocks(catalog);
}

}  // namespace driftpop
