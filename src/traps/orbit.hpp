#pragma once

#include "engine/geometry.hpp"
#include "engine/reals.hpp"

namespace driftpop {

/// The circle law, by which maces and the balls of fire bars go round their anchors.
struct Orbit {
    double angle = 90;         ///< degrees clockwise from the right of the anchor, 0 to 360
    double angle_speed = 1.5;  ///< degrees a frame
    double radiang = 48;       ///< the radius, in units
    double xset = 0;           ///< the anchor
    double yset = 0;

    constexpr Vec2 anchor() const { return {xset, yset}; }
    constexpr Orbit about(Vec2 centre) const { return {angle, angle_speed, radiang, centre.x, centre.y}; }

    /// Gives this frame's place and then turns, so the first place is at the start angle.
    Vec2 advance() {
        const Vec2 place = anchor() + polar(angle, radiang);
        angle += angle_speed;
        if (greater(angle, 360)) angle -= 360;
        if (less(angle, 0)) angle += 360;
        return place;
    }
};

}  // namespace driftpop
