#include "pickups/kinds.hpp"

namespace driftpop {

void add_pickup_kinds(Catalog& catalog) {
    add_coins(catalog);
    add_stars(catalog);
    add_layer_reveals(catalog);
}

}  // namespace driftpop
