/*
 * Defines four one-shot effects as private kinds and publishes them as plain Kind references, so
 * other traps can spawn them without knowing their concrete type.
 */
#include "traps/debris.hpp"

#include "baked/traps.hpp"
#include "core/effects.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindOf<OneShot> brick_pieces{"trap_brick_explo", {.picture = &pic::spr_brick_explo}};
constexpr KindOf<OneShot> crumbs{"object12011", {.picture = &pic::spr_crumble_once_break}};
constexpr KindOf<OneShot> splinters{"object166", {.picture = &pic::spr_spine_burst, .depth = -99}};
constexpr KindOf<OneShot> sparks{"object462", {.picture = &pic::spr_knock_pop, .depth = -10}};

}  // namespace

namespace kind {
// constinit makes the compiler reject a binding that would wait for run time, so start-up code
// elsewhere cannot meet an unbound reference.
constinit const Kind& trap_brick_explo = brick_pieces;
constinit const Kind& object12011 = crumbs;
constinit const Kind& object166 = splinters;
constinit const Kind& object462 = sparks;
}  // namespace kind

void add_debris(Catalog& catalog) {
    catalog.add(brick_pieces, crumbs, splinters, sparks);
}

}  // namespace driftpop
