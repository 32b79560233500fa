/*
 * Defines kinds that are pure data. Two templates, ground with a fixed body and marker without
 * one, are the base of the five placeable kinds, which add_level_kinds enters in the catalog.
 */
#include "core/level_kinds.hpp"

#include "core/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindDef ground{.box = one_cell, .traits = trait::placeable, .body = fixed_body};
constexpr KindDef marker{.box = one_cell, .traits = trait::placeable};

/// A thin ledge that is solid from every side, so that an enemy stays on it wherever the hero is.
constexpr KindOf<Instance> block_jump_on_dog{
    "block_jump_on_dog", ground.under(kind::block).with(Box{0, 0, 15, 7}).with(trait::always_solid)};

}  // namespace

namespace kind {
// constinit rules out run-time initialisation, so code in other files can refer to these kinds
// without depending on the order in which files are initialised.
constinit const KindOf<Instance> block{
    "block", ground.with(trait::always_solid | trait::standable | trait::static_ground)};
constinit const KindOf<Instance> block_knock{"block_knock", ground.under(block).with(trait::never_suspended)};
constinit const KindOf<Instance> block_stop_trap{"block_stop_trap", marker.with(trait::never_suspended)};
constinit const KindOf<Instance> block_stop_obj{"block_stop_obj", marker};

// These carry nothing but a name and are not entered in the catalog, since they serve as parents
// for other kinds.
constinit const KindOf<Instance> secret_parent{"secret_parent"};
constinit const KindOf<Instance> visibility_blocker{"visibility_blocker"};
constinit const KindOf<Instance> camera_target{"camera_target"};
constinit const KindOf<Instance> start_marker{"start_marker"};
}  // namespace kind

void add_level_kinds(Catalog& catalog) {
    catalog.add(kind::block, kind::block_knock, block_jump_on_dog, kind::block_stop_trap,
                kind::block_stop_obj);
}

}  // namespace driftpop
