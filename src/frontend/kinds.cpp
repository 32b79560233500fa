#include "frontend/kinds.hpp"

namespace driftpop {

void add_frontend_kinds([[maybe_unused]] Catalog& catalog) {
    //
}

}  // namespace driftpop
