#include "hero/kinds.hpp"

namespace driftpop {

void add_hero_kinds(Catalog& catalog) {
    add_boubles(catalog);
    add_dormant_wipes(catalog);
    add_exit_hole(catalog);
}

}  // namespace driftpop
