#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// How a boss is trapped and how it comes back.
struct BossCapture {
    const Picture* enemies_death_spr;  ///< what the capture bouble shows
    const Kind* boss_index;            ///< the hub state in which it comes back
    Vec2 capture_offset;               ///< where the bouble appears, from the trapped state
    Vec2 return_offset;                ///< where the hub appears, from the bursting bouble
    int boss_hit_delay;                ///< frames for which it then cannot be trapped
};

/// A state of a boss that hurts on contact and that a bouble can trap.
class BossState : public Actor {
public:
    /// `capture` is a constant of the boss and outlives the state.
    explicit BossState(const BossCapture& capture) : capture(capture) {}

    const BossCapture& capture;
};

namespace kind {
/// Parent of every such state.
extern const KindOf<BossState> obj_boss;
}  // namespace kind

}  // namespace driftpop
