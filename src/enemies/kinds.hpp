/*
 * Declares the functions that put enemy kinds into a catalog, one for each family and one that
 * calls them all, so that the kinds themselves can stay private to their own files.
 */
#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

// A new family needs a declaration below and a call in this function's body.
void add_enemy_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_defeat_burst(Catalog& catalog);
void add_boss_arena(Catalog& catalog);
void add_butterfly(Catalog& catalog);
void add_shock_wave(Catalog& catalog);
void add_dinosaur(Catalog& catalog);
void add_octopus(Catalog& catalog);
void add_walkers(Catalog& catalog);
void add_bullets(Catalog& catalog);
void add_shooters(Catalog& catalog);
void add_flyers(Catalog& catalog);
void add_hoppers(Catalog& catalog);
void add_frogs(Catalog& catalog);
void add_spout_fish(Catalog& catalog);
void add_leaping_fish(Catalog& catalog);
void add_spout_octopus(Catalog& catalog);
void add_crab(Catalog& catalog);
void add_volcano(Catalog& catalog);
void add_crawlers(Catalog& catalog);
void add_spiders(Catalog& catalog);

}  // namespace driftpop
