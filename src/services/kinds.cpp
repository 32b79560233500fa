#include "services/kinds.hpp"

namespace driftpop {

void add_service_kinds([[maybe_unused]] Catalog& catalog) {
    //
}

}  // namespace driftpop
