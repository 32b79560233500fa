/*
 * Fills a catalog with the hero-side kinds by calling each family's own function. A family
 * declared in the header enters by this route only if its call stands here.
 */
#include "hero/kinds.hpp"

namespace driftpop {

void add_hero_kinds(Catalog& catalog) {
    add_boubles(catalog);
    add_controls_editor(catalog);
    add_dormant_wipes(catalog);
    add_dust(catalog);
    add_exit_hole(catalog);
    add_fairy(catalog);
    add_hero(catalog);
    add_landing_puff(catalog);
    add_level_failed_overlay(catalog);
    add_one_way_platforms(catalog);
    add_pause_overlay(catalog);
    add_revival(catalog);
    add_spikes(catalog);
    add_start_marker(catalog);
    add_water(catalog);
}

}  // namespace driftpop
