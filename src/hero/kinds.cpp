#include "hero/kinds.hpp"

namespace driftpop {

void add_hero_kinds([[maybe_unused]] Catalog& catalog) {
    //
}

}  // namespace driftpop
