#include "pickups/kinds.hpp"

namespace driftpop {

void add_pickup_kinds([[maybe_unused]] Catalog& catalog) {
    //
}

}  // namespace driftpop
