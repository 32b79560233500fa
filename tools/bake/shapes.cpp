/*
 * Rasterises ellipses, rectangles, polygons and strokes into masks, and computes corner lists for
 * stars, gears and smooth curves that can be passed on to the polygon and line masks. Ellipses and
 * rectangles test each pixel's centre against a formula, polygons are filled row by row between
 * edge crossings, and strokes are drawn segment by segment into one mask. Small trims and nudges
 * settle the pixels that lie exactly on a boundary.
 */
#include "bake/shapes.hpp"

#include <algorithm>

#include "bake/expression.hpp"

namespace driftpop::bake {
namespace {

constexpr Ink covered = 1;

template <typename Contains>
Layer mask_of(const Bounds& bounds, Contains contains) {
    return Layer::of(bounds, [&](int x, int y) {
        return contains(Vec2{x + 0.5, y + 0.5}) ? covered : clear;
    });
}

bool in_ellipse(Vec2 offset, Vec2 radii) {
    // A radius of 0 or less contains nothing, which is how ellipse_mask expresses that there is no
    // hole.
    if (radii.x <= 0 || radii.y <= 0) return false;
    // The trim takes the corners off the smallest discs, which would otherwise be squares.
    static constexpr double trim = 0.1;
    // With a radius of 1.5 about a pixel's centre, the diagonal neighbour is 1.414 away. Measured
    // against 1.4 it falls outside, which leaves a plus instead of a square of 3 by 3. The lower
    // limit keeps the divisor positive for tiny radii.
    const auto share = [](double way, double radius) { return way / std::max(radius - trim, trim); };
    return length({share(offset.x, radii.x), share(offset.y, radii.y)}) <= 1;
}

bool in_arc(Vec2 offset, Vec2 arc) {
    // The sweep is absolute, so the two ends of the arc may come in either order.
    const double sweep = std::abs(arc.y - arc.x);
    if (sweep >= 360) return true;
    // The small addition keeps a direction exactly on the start from rounding to just below 0 and
    // wrapping to almost 360; the limit below allows for it at the other end.
    const double past_start = std::atan2(offset.y, offset.x) / radians(1) - std::min(arc.x, arc.y) + 1e-6;
    // Taking off whole turns lets an arc run past 360. For 270 to 450, a direction of 0 is -270
    // past the start, which becomes 90 and lies within the sweep of 180.
    return sweep > 0 && past_start - 360 * std::floor(past_start / 360) <= sweep + 2e-6;
}

bool in_rounded_rect(Vec2 point, const Bounds& bounds, double radius) {
    if (bounds.empty()) return false;
    const Vec2 half{bounds.width() / 2.0, bounds.height() / 2.0};
    const Vec2 offset = point - bounds.middle();
    radius = std::clamp(radius, 0.0, std::min(half.x, half.y));
    // How far the point reaches into a corner's square on each axis, and 0 along the straight
    // sides. In a 4 by 4 rectangle with radius 1 the corner pixel gives 0.5 and 0.5, whose length
    // of 0.71 exceeds the limit of 0.7, while its neighbour on the edge gives 0.5 and stays.
    const Vec2 beyond{std::max(std::abs(offset.x) - half.x + radius, 0.0),
                      std::max(std::abs(offset.y) - half.y + radius, 0.0)};
    constexpr double trim = 0.3;  // so that a radius of 1 takes off the corner pixel
    return length(beyond) <= std::max(radius - trim, 0.0);
}

void draw_hairline(Layer& mask, Vec2 from, Vec2 to) {
    const int x = whole(from.x);
    const int y = whole(from.y);
    const Vec2 way{static_cast<double>(whole(to.x) - x), static_cast<double>(whole(to.y) - y)};
    // One step for each pixel of the longer axis leaves no gaps. At least 1 is needed because the
    // loop divides by it, even when both ends are the same pixel.
    const int steps = std::max({whole(std::abs(way.x)), whole(std::abs(way.y)), 1});
    for (int i = 0; i <= steps; ++i) {
        mask.set(x + whole(way.x * i / steps), y + whole(way.y * i / steps), covered);
    }
}

void draw_stroke(Layer& mask, Vec2 from, Vec2 to, double from_width, double to_width) {
    // The nudge gives a stroke of even width exactly that many pixels.
    constexpr Vec2 nudge{0.01, 0.02};
    const Vec2 way = to - from;
    const double way_squared = std::max(way.x * way.x + way.y * way.y, 1e-9);
    Bounds::around({from, to}, std::max(from_width, to_width) / 2 + 1).each([&](int x, int y) {
        // The ends name pixels, so the coordinates are compared without adding a half. For a level
        // stroke of width 2, the rows above and below are both exactly 1 away; the nudge makes
        // that 1.02 and 0.98, so two rows are drawn and not three.
        const Vec2 offset = Vec2{static_cast<double>(x), static_cast<double>(y)} - from - nudge;
        // Clamping to the segment rounds the ends of the stroke, and also gives the share by which
        // the width has changed at this pixel.
        const double along = std::clamp((offset.x * way.x + offset.y * way.y) / way_squared, 0.0, 1.0);
        if (distance(offset, way * along) <= std::lerp(from_width, to_width, along) / 2) {
            mask.set(x, y, covered);
        }
    });
}

}  // namespace

Layer ellipse_mask(const Ellipse& ellipse) {
    const Vec2 radii = ellipse.radii;
    // A border at least as wide as a radius makes the hole's radius 0 or less, so the ellipse is
    // simply filled.
    const Vec2 hole = ellipse.border > 0 ? radii - Vec2{ellipse.border, ellipse.border} : Vec2{};
    // A turned ellipse can reach as far as its larger radius in any direction, so the bounds must
    // allow for that on both axes.
    const Vec2 reach = ellipse.angle == 0 ? radii : Vec2{1, 1} * std::max(radii.x, radii.y);
    return mask_of(Bounds::around({ellipse.centre - reach, ellipse.centre + reach}, 0), [&](Vec2 point) {
        Vec2 offset = point - ellipse.centre;
        // Turning the point back is the same as turning the ellipse. The arc is therefore measured
        // from the turned axis as well.
        if (ellipse.angle != 0) offset = turned(offset, -ellipse.angle);
        return in_ellipse(offset, radii) && !in_ellipse(offset, hole) && in_arc(offset, ellipse.arc);
    });
}

Layer rect_mask(const Bounds& bounds, double corner_radius, int border) {
    if (corner_radius <= 0 && border <= 0) return mask_of(bounds, [](Vec2) { return true; });
    const Bounds hole = border > 0 ? bounds.grown(-border) : Bounds{};
    return mask_of(bounds, [&](Vec2 point) {
        return in_rounded_rect(point, bounds, corner_radius) &&
               !in_rounded_rect(point, hole, corner_radius - border);
    });
}

Layer polygon_mask(const std::vector<Vec2>& corners) {
    Layer mask(Bounds::around(corners, 0));
    std::vector<double> crossings;
    for (int y = mask.bounds().top; y < mask.bounds().bottom; ++y) {
        const double level = y + 0.5;
        crossings.clear();
        Vec2 from = corners.back();
        for (const Vec2 to : corners) {
            // Counting a corner on the level with only one side means that a path passing through
            // it crosses once. Level edges never pass the test, so the division below cannot be by
            // zero.
            if ((from.y <= level) != (to.y <= level)) {
                crossings.push_back(std::lerp(from.x, to.x, (level - from.y) / (to.y - from.y)));
            }
            from = to;
        }
        // Sorted crossings are taken in pairs, so where a shape overlaps itself, inside and
        // outside alternate.
        std::ranges::sort(crossings);
        // A centre exactly on an edge counts on either side, which keeps symmetric shapes symmetric.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = -whole(-crossings[i]); x < whole(crossings[i + 1]); ++x) mask.set(x, y, covered);
        }
    }
    return mask;
}

Layer line_mask(const std::vector<Vec2>& pixels, double first_width, double last_width) {
    Layer mask(Bounds::around(pixels, std::max(first_width, last_width) / 2 + 1));
    const double segments = pixels.size() - 1.0;
    for (std::size_t i = 0; i + 1 < pixels.size(); ++i) {
        // The width changes evenly by segment and not by length: three pixels with widths 1 to 5
        // give one segment from 1 to 3 and one from 3 to 5, whatever their lengths.
        const double from_width = std::lerp(first_width, last_width, i / segments);
        const double to_width = std::lerp(first_width, last_width, (i + 1) / segments);
        const double widest = std::max(from_width, to_width);
        // The hairline is drawn under wide strokes too, so that the line stays unbroken where the
        // stroke becomes thin.
        if (widest > 0) draw_hairline(mask, pixels[i], pixels[i + 1]);
        if (widest > 1) draw_stroke(mask, pixels[i], pixels[i + 1], from_width, to_width);
    }
    return mask;
}

std::vector<Vec2> star_corners(Vec2 centre, double outer, double inner, int points, double angle) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points; ++i) {
        // Since y grows downwards, -90 degrees points up. Five points put the outer corners 72
        // degrees apart, with an inner one 36 degrees after each.
        corners.push_back(centre + polar(angle - 90 + 2 * i * 180.0 / points, outer));
        corners.push_back(centre + polar(angle - 90 + (2 * i + 1) * 180.0 / points, inner));
    }
    return corners;
}

std::vector<Vec2> gear_corners(Vec2 centre, double outer, double inner, int teeth, double angle) {
    constexpr double tip = 0.17, root = 0.3;  // half a tooth's width, as a share of the pitch
    std::vector<Vec2> corners;
    for (int i = 0; i < teeth; ++i) {
        for (const double side : {-root, -tip, tip, root}) {
            // Each tooth has its corners in the order inner, outer, outer, inner. With 8 teeth the
            // pitch is 45 degrees, so a tooth spans 27 at its root and 15.3 at its tip. The exact
            // comparison holds because side is that same constant.
            const double radius = std::abs(side) == tip ? outer : inner;
            corners.push_back(centre + polar(angle - 90 + (i + side) * 360 / teeth, radius));
        }
    }
    return corners;
}

std::vector<Vec2> smoothed(const std::vector<Vec2>& points, bool closed) {
    const int count = std::ssize(points);
    const auto point = [&](int i) {
        // A closed curve takes its missing neighbours from the other end, while an open one
        // repeats its end point.
        return points[closed ? wrapped(i, count) : std::clamp(i, 0, count - 1)];
    };
    std::vector<Vec2> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // A Catmull-Rom spline from b to c.
        const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        // About one step for every two pixels, so a distance of 10 gives 5, but never fewer than 2
        // or more than 16.
        const int steps = std::clamp(whole(distance(b, c) / 2), 2, 16);
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const Vec2 bend = a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t;
            curve.push_back(b + (c - a + bend * t) * (t / 2));
        }
    }
    // Each piece leaves out its own end, which is the start of the next one. An open curve has no
    // next piece, so its last point is added here.
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace driftpop::bake
