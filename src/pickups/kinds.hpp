#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_pickup_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_coins(Catalog& catalog);
void add_stars(Catalog& catalog);
void add_layer_reveals(Catalog& catalog);

}  // namespace driftpop
