#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_hero_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_boubles(Catalog& catalog);
void add_dormant_wipes(Catalog& catalog);
void add_exit_hole(Catalog& catalog);

}  // namespace driftpop
