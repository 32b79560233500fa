#pragma once

#include "engine/room.hpp"

namespace driftpop {

/// A signed speed along x and the tests that turn it round. Each test looks left first and then
/// right, so one who is hemmed in on both sides, or has no floor at all, ends up going left.
struct Patrol {
    double speed = 0;  ///< units a frame

    void turn_at_markers(const Instance& walker);
    /// `lean` makes the feelers slant: they begin so many units outside the box's top corners.
    void turn_at_walls(const Instance& walker, double lean = 0);
    /// Turns where there is no ground `reach.x` beyond the leading edge and `reach.y` below the box.
    void turn_at_ledges(const Instance& walker, Vec2 reach);
    /// The same for one who hangs from a ceiling, with `reach.y` above the box.
    void turn_at_ceiling_ends(const Instance& walker, Vec2 reach);

    /// Faces the walker the way it goes and gives its body the speed.
    void drive(Instance& walker) const;
    /// One frame of a walk that keeps between markers, walls and ledges.
    void walk(Instance& walker, Vec2 ledge_reach, double wall_lean = 0);

private:
    void turn(bool blocked_left, bool blocked_right);
    void turn_at_gaps(const Instance& walker, double reach, double height);
};

}  // namespace driftpop
