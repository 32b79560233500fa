/*
 * Registers the core kinds; a new family needs its call added here.
 */
#include "core/kinds.hpp"

namespace driftpop {

void add_core_kinds(Catalog& catalog) {
    add_activation_zone(catalog);
    add_effects(catalog);
    add_level_controller(catalog);
    add_level_kinds(catalog);
    add_loader(catalog);
    add_wipes(catalog);
}

}  // namespace driftpop
