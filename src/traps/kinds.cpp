#include "traps/kinds.hpp"

namespace driftpop {

void add_trap_kinds([[maybe_unused]] Catalog& catalog) {
    //
}

}  // namespace driftpop
