#pragma once

#include "engine/instance.hpp"

namespace driftpop {

/// The figure of a contact test: a point, line, rectangle or circle, each of which converts to it.
/// It meets an instance's box, or after `exact` the shape of the instance's picture.
class Probe {
public:
    Probe(Vec2 point) : bounds_{point.x, point.y, point.x, point.y} {}
    /// Its corners may be given in either order.
    Probe(const Box& box);
    Probe(const Line& line);
    Probe(const Circle& circle);

    friend Probe exact(Probe probe);

    bool meets(const Instance& instance) const {
        const Box box = instance.box();
        return overlap(bounds_, box) && meets_closely(instance, box);
    }

private:
    enum class Figure { rectangle, slanted_line, circle };

    bool meets_closely(const Instance& instance, const Box& box) const;
    bool meets_box(const Box& box) const;
    bool meets_pixels(const Instance& instance, const Box& box) const;

    Box bounds_;
    Figure figure_ = Figure::rectangle;  ///< points and upright or level lines are thin rectangles
    Line line_;
    bool exact_ = false;
};

Probe exact(Probe probe);

/// The level line from `left` to `right` at height `y`.
inline Probe across(double left, double right, double y) {
    return Box{left, y, right, y};
}

/// The upright line from `top` to `bottom` at `x`.
inline Probe upright(double x, double top, double bottom) {
    return Box{x, top, x, bottom};
}

}  // namespace driftpop
