#include "enemies/kinds.hpp"

namespace driftpop {

void add_enemy_kinds(Catalog& catalog) {
    add_defeat_burst(catalog);
    add_walkers(catalog);
}

}  // namespace driftpop
