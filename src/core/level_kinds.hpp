#pragma once

#include "core/actor.hpp"

/// The kinds without behaviour that levels are built from, and parents that the core searches for.
namespace driftpop {

constexpr Box one_cell{0, 0, cell - 1, cell - 1};

namespace kind {

/// Solid ground. It is invisible; the room's tiles show it.
extern const KindOf<Instance> block;
/// Ground that a switch or a gate opens by switching its body off and suspending it.
extern const KindOf<Instance> block_knock;
/// Where moving traps turn.
extern const KindOf<Instance> block_stop_trap;
/// Where enemies turn.
extern const KindOf<Instance> block_stop_obj;

/// Parent of the secret zones. A zone's `alpha` is the opacity of its cover.
extern const KindOf<Instance> secret_parent;
/// Parent of the boxes that hide what lies in them from `On_Screen` while their `alpha` is 1.
extern const KindOf<Instance> visibility_blocker;
/// Parent of the hero, for the camera to follow.
extern const KindOf<Instance> camera_target;
/// Parent of the level's start marker, where the camera waits for the hero.
extern const KindOf<Instance> start_marker;

}  // namespace kind
}  // namespace driftpop
