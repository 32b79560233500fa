#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_enemy_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_defeat_burst(Catalog& catalog);
void add_walkers(Catalog& catalog);

}  // namespace driftpop
