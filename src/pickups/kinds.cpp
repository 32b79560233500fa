/*
 * Fills the catalog with the pickup kinds by letting each family's function add its own kinds in
 * turn.
 */
#include "pickups/kinds.hpp"

namespace driftpop {

void add_pickup_kinds(Catalog& catalog) {
    add_coins(catalog);
    add_stars(catalog);
    add_layer_reveals(catalog);
    add_chests(catalog);
    add_bricks(catalog);
    add_brick_groups(catalog);
    add_coin_bricks(catalog);
    add_secret_zones(catalog);
    add_blockers(catalog);
}

}  // namespace driftpop
