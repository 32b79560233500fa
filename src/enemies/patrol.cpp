/*
 * Keeps a walker's signed speed and flips it at markers, walls and gaps, by probing the room at
 * both edges of its box. The tests change only the stored speed; the body gets it when `drive`
 * runs.
 */
#include "enemies/patrol.hpp"

#include "core/level_kinds.hpp"

namespace driftpop {

void Patrol::turn(bool blocked_left, bool blocked_right) {
    // The sign check lets a walker that has just turned leave the obstacle it still touches. The
    // second line sees the first one's result: blocked on both sides, -0.25 becomes 0.25 and then
    // -0.25 again.
    if (blocked_left && speed < 0) speed = -speed;
    if (blocked_right && speed > 0) speed = -speed;
}

void Patrol::turn_at_markers(const Instance& walker) {
    const Box box = walker.box();
    const auto marker_at = [&](double edge) {
        return walker.room().meets(kind::block_stop_obj, upright(edge, box.top, box.bottom));
    };
    turn(marker_at(box.left), marker_at(box.right));
}

void Patrol::turn_at_walls(const Instance& walker, double lean) {
    const Box box = walker.box();
    const auto wall_at = [&](double edge, double outward) {
        // With a lean of 5 and a left edge at 100, the line runs from 95 at the top to 100 at the
        // bottom.
        return walker.room().meets(kind::block, Line{{edge + outward, box.top}, {edge, box.bottom}});
    };
    turn(wall_at(box.left, -lean), wall_at(box.right, lean));
}

void Patrol::turn_at_gaps(const Instance& walker, double reach, double height) {
    const Box box = walker.box();
    const auto gap_at = [&](double x) { return !walker.room().meets(kind::block, Vec2{x, height}); };
    turn(gap_at(box.left - reach), gap_at(box.right + reach));
}

void Patrol::turn_at_ledges(const Instance& walker, Vec2 reach) {
    turn_at_gaps(walker, reach.x, walker.box().bottom + reach.y);
}

void Patrol::turn_at_ceiling_ends(const Instance& walker, Vec2 reach) {
    turn_at_gaps(walker, reach.x, walker.box().top - reach.y);
}

void Patrol::drive(Instance& walker) const {
    walker.face(sign(speed));
    walker.body().set_velocity_x(speed);
}

void Patrol::walk(Instance& walker, Vec2 ledge_reach, double wall_lean) {
    turn_at_markers(walker);
    turn_at_walls(walker, wall_lean);
    turn_at_ledges(walker, ledge_reach);
    // Comes last so that a turn made above takes effect in the same frame.
    drive(walker);
}

}  // namespace driftpop
