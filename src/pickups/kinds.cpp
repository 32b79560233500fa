#include "pickups/kinds.hpp"

namespace driftpop {

void add_pickup_kinds(Catalog& catalog) {
    add_coins(catalog);
}

}  // namespace driftpop
