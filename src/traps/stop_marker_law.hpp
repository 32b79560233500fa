#pragma once

#include "engine/instance.hpp"

namespace driftpop {

enum class Axis { x, y };

/// The velocity of so many units a frame along an axis.
constexpr Vec2 along(Axis axis, double speed) {
    return axis == Axis::x ? Vec2{speed, 0} : Vec2{0, speed};
}

/// Travel to and fro between stop markers. The speed eases toward a target whose sign changes when
/// the leading edge meets a marker, so a mover overshoots it.
/// Speeds are in units a frame, negative to the left or upward.
struct StopMarkerLaw {
    static constexpr double easing = 0.025;  ///< by which the speed changes each frame

    Axis axis = Axis::x;
    double speedmax = 0;  ///< the target
    double top_speed = 1;
    double speed = 0;

    /// Runs one frame for a mover that feels for markers with the edges of `feelers`.
    void step(Room& room, const Box& feelers);
    /// The units that it needs to stop from its top speed.
    double overshoot() const { return top_speed * (top_speed - easing) / (2 * easing); }
    Vec2 velocity() const { return along(axis, speed); }
    /// The same motion in the opposite direction.
    StopMarkerLaw mirrored() const { return {axis, -speedmax, top_speed, -speed}; }
};

}  // namespace driftpop
