/*
 * Tests whether a probe's figure touches an instance, from the cheapest check to the dearest.
 * Probe::meets compares bounds first, then meets_closely tests the figure against the box, and
 * only an exact probe on a pixel-shaped picture goes on to meets_pixels. That last step calls
 * meets_box again, once for each drawn pixel it tries.
 */
#include "engine/probe.hpp"

#include <algorithm>

namespace driftpop {
namespace {

/// Narrows [enter, leave] to the part of a line that lies between two bounds on one axis.
void clip(double from, double to, double low, double high, double& enter, double& leave) {
    // A line from 0 to 10 with bounds 2 and 5 gives 0.2 and 0.5. Run backwards it gives 0.8 and
    // 0.5, hence the min and max below. `from` and `to` must differ.
    const double a = (low - from) / (to - from);
    const double b = (high - from) / (to - from);
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
}

/// Whether the instance's picture has a drawn pixel under the middle of a pixel of the room.
bool is_drawn_at(const Instance& instance, Vec2 room_pixel) {
    const Picture& picture = *instance.picture;
    // Undoes the instance's position, turn and scale in that order. With position 100, origin 8
    // and scale -1, room pixel 102 gives 2.5, then -2.5, then 5.5, so picture column 5.
    Vec2 local = room_pixel + Vec2{0.5, 0.5} - instance.position();
    if (instance.angle != 0) local = turned(local, -instance.angle);
    const double x = std::floor(local.x / instance.scale.x + picture.origin.x);
    const double y = std::floor(local.y / instance.scale.y + picture.origin.y);
    return x >= 0 && x < picture.width && y >= 0 && y < picture.height &&
           picture.pixel(instance.frame(), static_cast<int>(x), static_cast<int>(y)) != 0;
}

}  // namespace

Probe::Probe(const Box& box)
    : bounds_{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
              std::max(box.top, box.bottom)} {}

Probe::Probe(const Line& line) : Probe(Box{line.from.x, line.from.y, line.to.x, line.to.y}) {
    if (line.from.x == line.to.x || line.from.y == line.to.y) return;
    figure_ = Figure::slanted_line;
    line_ = line;
}

// The radius is not stored; meets_box gets it back as the distance from the centre to the right
// bound.
Probe::Probe(const Circle& circle)
    : bounds_(Box{}.moved(circle.centre).grown(circle.radius)), figure_(Figure::circle) {}

Probe exact(Probe probe) {
    probe.exact_ = true;
    return probe;
}

bool Probe::meets_closely(const Instance& instance, const Box& box) const {
    const bool by_pixels = exact_ && instance.picture && instance.picture->shape == Shape::pixels;
    return meets_box(box) && (!by_pixels || meets_pixels(instance, box));
}

bool Probe::meets_box(const Box& box) const {
    const Box area = box.grown(0.5);
    if (figure_ == Figure::circle) {
        const Vec2 centre = bounds_.middle();
        // The centre clamped into the area is the area's nearest point, and is the centre itself
        // when that lies inside.
        const Vec2 nearest{std::max(area.left, std::min(centre.x, area.right)),
                           std::max(area.top, std::min(centre.y, area.bottom))};
        return distance(centre, nearest) <= bounds_.right - centre.x;
    }
    if (figure_ == Figure::slanted_line) {
        double enter = 0;
        double leave = 1;
        // Each axis narrows the same stretch. From (0,0) to (10,10), an area of x 2 to 5 and y 6
        // to 9 leaves 0.6 to 0.5, which is empty: a miss, although the bounds overlap.
        clip(line_.from.x, line_.to.x, area.left, area.right, enter, leave);
        clip(line_.from.y, line_.to.y, area.top, area.bottom, enter, leave);
        return enter <= leave;
    }
    return overlap(bounds_, box);
}

bool Probe::meets_pixels(const Instance& instance, const Box& box) const {
    // Walk the instance's own pixel grid, from just outside the probe's bounds.
    const Box reach = bounds_.grown(1).moved({-box.left, -box.top});
    // Clamped to 0 because the probe may begin above or left of the box.
    const auto first = [](double edge) { return static_cast<int>(std::max(0.0, std::floor(edge))); };
    for (int row = first(reach.top); row < box.height() && row <= reach.bottom; ++row) {
        for (int column = first(reach.left); column < box.width() && column <= reach.right; ++column) {
            const Vec2 pixel{box.left + column, box.top + row};
            if (is_drawn_at(instance, pixel) && meets_box(Box{}.moved(pixel))) return true;
        }
    }
    return false;
}

}  // namespace driftpop
