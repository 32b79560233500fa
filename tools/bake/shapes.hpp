#pragma once

#include <vector>

#include "bake/layer.hpp"

// Each shape is given as a mask: a layer that is drawn wherever a pixel's centre lies in the shape.
namespace driftpop::bake {

struct Ellipse {
    Vec2 centre;
    Vec2 radii;
    double angle = 0;     ///< degrees
    double border = 0;    ///< 0 fills it
    Vec2 arc = {0, 360};  ///< from and to, in degrees
};

Layer ellipse_mask(const Ellipse& ellipse);
/// A `border` of 0 fills it.
Layer rect_mask(const Bounds& bounds, double corner_radius, int border);
Layer polygon_mask(const std::vector<Vec2>& corners);
/// A stroke through the given pixels, whose width changes evenly along it.
Layer line_mask(const std::vector<Vec2>& pixels, double first_width, double last_width);

/// The corners of a star whose first point is straight up before it is turned by `angle`.
std::vector<Vec2> star_corners(Vec2 centre, double outer, double inner, int points, double angle);
std::vector<Vec2> gear_corners(Vec2 centre, double outer, double inner, int teeth, double angle);
/// Many points along a curve through the given ones.
std::vector<Vec2> smoothed(const std::vector<Vec2>& points, bool closed);

}  // namespace driftpop::bake
