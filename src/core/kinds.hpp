#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_core_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_activation_zone(Catalog& catalog);
void add_effects(Catalog& catalog);
void add_level_controller(Catalog& catalog);
void add_level_kinds(Catalog& catalog);
void add_loader(Catalog& catalog);
void add_wipes(Catalog& catalog);

}  // namespace driftpop
