/*
 * Declares one registration function for each family of kinds, and add_hero_kinds, which calls
 * them all. Each takes the catalog by reference and adds to it, so a new family needs both a
 * declaration here and a call there.
 */
#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_hero_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_boubles(Catalog& catalog);
void add_controls_editor(Catalog& catalog);
void add_dormant_wipes(Catalog& catalog);
void add_dust(Catalog& catalog);
void add_exit_hole(Catalog& catalog);
void add_fairy(Catalog& catalog);
void add_hero(Catalog& catalog);
void add_landing_puff(Catalog& catalog);
void add_level_failed_overlay(Catalog& catalog);
void add_one_way_platforms(Catalog& catalog);
void add_pause_overlay(Catalog& catalog);
void add_revival(Catalog& catalog);
void add_spikes(Catalog& catalog);
void add_start_marker(Catalog& catalog);
void add_water(Catalog& catalog);

}  // namespace driftpop
