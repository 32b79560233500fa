#include "enemies/kinds.hpp"

namespace driftpop {

void add_enemy_kinds([[maybe_unused]] Catalog& catalog) {
    //
}

}  // namespace driftpop
