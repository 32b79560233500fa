/*
 * Builds the game's catalog from an empty one by adding the baked pictures and then letting each
 * folder register its own kinds, so a new folder of kinds needs its call here.
 */
#include "services/all_kinds.hpp"

#include "baked/pictures.hpp"
#include "core/kinds.hpp"
#include "enemies/kinds.hpp"
#include "frontend/kinds.hpp"
#include "hero/kinds.hpp"
#include "pickups/kinds.hpp"
#include "services/kinds.hpp"
#include "traps/kinds.hpp"

namespace driftpop {

Catalog make_catalog() {
    Catalog catalog;
    catalog.add(all_pictures());
    add_core_kinds(catalog);
    add_hero_kinds(catalog);
    add_trap_kinds(catalog);
    add_pickup_kinds(catalog);
    add_enemy_kinds(catalog);
    add_frontend_kinds(catalog);
    add_service_kinds(catalog);
    return catalog;
}

}  // namespace driftpop
