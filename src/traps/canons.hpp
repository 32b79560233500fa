#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// Where a canon's shots are born, and the way that they fly.
struct Muzzle {
    Vec2 at;
    Vec2 heading;  ///< one unit long
};

namespace kind {
/// Parent of every canon, lone or paired, level or upright.
extern const KindOf<Actor> canon;
}  // namespace kind

/// The muzzle of an instance of `kind::canon`, as placed: its facing gives the way it fires.
Muzzle muzzle_of(const Instance& canon);

}  // namespace driftpop
