/*
 * Defines four spike kinds that share one definition and differ only in name and picture. Their
 * common parent ties them to whatever looks for kind::trap_spine.
 */
#include "baked/core.hpp"
#include "hero/hazard.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindDef still{.parent = &kind::trap_spine, .depth = 100, .traits = trait::placeable};

constexpr KindOf<Hazard> spikes[] = {
    {"trap_spine", still.with(pic::spr_spine)},
    {"trap_spine_down", still.with(pic::spr_spine_down)},
    {"trap_spine_left", still.with(pic::spr_spine_left)},
    {"trap_spine_right", still.with(pic::spr_spine_right)},
};

}  // namespace

void add_spikes(Catalog& catalog) {
    catalog.add(spikes);
}

}  // namespace driftpop
