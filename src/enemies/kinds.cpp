/*
 * Fills one catalog with the enemy kinds by handing it to each family's function in turn; a family
 * whose call is left out here is not added by this function.
 */
#include "enemies/kinds.hpp"

namespace driftpop {

void add_enemy_kinds(Catalog& catalog) {
    add_defeat_burst(catalog);
    add_boss_arena(catalog);
    add_butterfly(catalog);
    add_shock_wave(catalog);
    add_dinosaur(catalog);
    add_octopus(catalog);
    add_walkers(catalog);
    add_bullets(catalog);
    add_shooters(catalog);
    add_flyers(catalog);
    add_hoppers(catalog);
    add_frogs(catalog);
    add_spout_fish(catalog);
    add_leaping_fish(catalog);
    add_spout_octopus(catalog);
    add_crab(catalog);
    add_volcano(catalog);
    add_crawlers(catalog);
    add_spiders(catalog);
}

}  // namespace driftpop
