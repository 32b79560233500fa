#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// A creature that hurts on contact and that a stomp, a bouble or the fairy defeats.
class Enemy : public Actor {
public:
    const Picture* enemies_death_spr = nullptr;  ///< what a capture bouble shows of it
    Vec2 capture_offset{0, -8};                  ///< where that bouble appears, from its position
    /// Set by a stomp or the fairy's strike: it is harmless from then on and bursts in its next step.
    bool flip = false;
};

namespace kind {
/// Parent of every enemy. Rooms place the plainest walker under the same name.
extern const KindOf<Enemy> obj_dog;
}  // namespace kind

}  // namespace driftpop
