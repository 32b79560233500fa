/*
 * Declares the registration functions of the pickup families, with add_pickup_kinds as the single
 * entry that calls all the others on the same catalog.
 */
#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_pickup_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_coins(Catalog& catalog);
void add_stars(Catalog& catalog);
void add_layer_reveals(Catalog& catalog);
void add_chests(Catalog& catalog);
void add_bricks(Catalog& catalog);
void add_brick_groups(Catalog& catalog);
void add_coin_bricks(Catalog& catalog);
void add_secret_zones(Catalog& catalog);
void add_blockers(Catalog& catalog);

}  // namespace driftpop
