#include "traps/stop_marker_law.hpp"

#include "core/level_kinds.hpp"

namespace driftpop {
namespace {

/// Movers often stand exactly on the brink of a marker. This decides that tie alike in both directions.
constexpr double tie_margin = 0.001;  // units

Probe leading_edge(const Box& box, Axis axis, int heading) {
    if (axis == Axis::x) return upright(heading < 0 ? box.left : box.right, box.top, box.bottom);
    return across(box.left, box.right, heading < 0 ? box.top : box.bottom);
}

}  // namespace

void StopMarkerLaw::step(Room& room, const Box& feelers) {
    const int heading = sign(speed);
    if (heading != 0 &&
        room.meets(kind::block_stop_trap, leading_edge(feelers.grown(tie_margin), axis, heading))) {
        speedmax = -heading * top_speed;
    }
    const int wanted = sign(speedmax);
    if (less(speed * wanted, speedmax * wanted)) speed += easing * wanted;
}

}  // namespace driftpop
