#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_pickup_kinds(Catalog& catalog);

// Each family's file adds its own table.

}  // namespace driftpop
